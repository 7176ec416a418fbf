/*
 * Shows the About dialog offscreen and checks the drawn pixels: the bevel edges, Label3's text
 * centred in its width, the icon over the dialog colour, the default button's border and a title
 * bar with neither icon nor buttons. AboutLookTest::Client grabs the client area from inside the
 * modal run and then closes the dialog, so every image is taken while the dialog is up. That run
 * must end with mrCancel. The colours are compared for exact equality.
 */
#include <algorithm>
#include <vector>

#include "about_fixture.h"
#include "window_frame.h"

namespace {

// Exact RGB values expected for the dialog face, the bevel shadow and highlight, and text; any
// blended or themed colour fails the equality checks.
const QColor ButtonFace(192, 192, 192);
const QColor Shadow(128, 128, 128);
const QColor Highlight(255, 255, 255);
const QColor Ink(0, 0, 0);

class AboutLookTest : public AboutTest {
protected:
    // The client area as it is drawn while the dialog is up.
    QImage Client() {
        QImage image;
        // Closing from inside the callback ends the modal run without a chosen result, which must
        // come back as mrCancel.
        EXPECT_EQ(ShowAboutWhile([&] {
                      image = GrabbedImage(*Fapropos->ClientArea());
                      Fapropos->Close();
                  }),
                  mrCancel);
        return image;
    }
};

// One sample point on each side of a bevel, with the colours expected on its top and left sides
// and on its bottom and right sides.
struct TEdge {
    const char* Bevel;
    QPoint Top, Left, Bottom, Right;
    QColor TopLeftColour, BottomRightColour;
};

TEST_F(AboutLookTest, BevelsShowTheirShadowAndHighlightSides) {
    const QImage client = Client();
    // Lowered bevels are dark on top and left and light on bottom and right; the raised Bevel4 is
    // the reverse. Bevel2 at 56,8, 241 by 65, has its bottom row at 8+65-1 = 72 and its right
    // column at 56+241-1 = 296. A 3-pixel rule such as Bevel1 at y 80 is dark at 80 and light at
    // 82.
    const std::vector<TEdge> edges = {
        {"Bevel2 lowered", {150, 8}, {56, 40}, {150, 72}, {296, 40}, Shadow, Highlight},
        {"Bevel1 lowered rule", {150, 80}, {0, 81}, {150, 82}, {296, 81}, Shadow, Highlight},
        {"Bevel3 lowered rule", {150, 152}, {1, 153}, {150, 154}, {297, 153}, Shadow, Highlight},
        {"Bevel4 raised", {100, 192}, {8, 206}, {100, 221}, {192, 206}, Highlight, Shadow},
    };
    for (const TEdge& edge : edges) {
        SCOPED_TRACE(edge.Bevel);
        EXPECT_EQ(client.pixelColor(edge.Top), edge.TopLeftColour);
        EXPECT_EQ(client.pixelColor(edge.Left), edge.TopLeftColour);
        EXPECT_EQ(client.pixelColor(edge.Bottom), edge.BottomRightColour);
        EXPECT_EQ(client.pixelColor(edge.Right), edge.BottomRightColour);
    }
    // Inside a frame lies the dialog's colour.
    EXPECT_EQ(client.pixelColor(60, 12), ButtonFace);
    // The middle row of a 3-pixel rule, here y 81, lies between its two edges and shows the face
    // colour.
    EXPECT_EQ(client.pixelColor(150, 81), ButtonFace);
    EXPECT_EQ(client.pixelColor(12, 196), ButtonFace);
}

// Finds the leftmost and rightmost black pixels inside Label3's fixed rectangle, starting each
// bound from the opposite side so that any ink moves it. The ASSERT fails when no ink was found.
// The ink's midpoint must lie within 1.5 pixels of the label's midpoint, and the left margin must
// be more than 40 pixels, which left alignment would not give.
TEST_F(AboutLookTest, FreewareIsCentredInItsFixedWidth) {
    const QImage client = Client();
    const QRect label = Fapropos->Label3->geometry();
    int left = label.right();
    int right = label.left();
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            if (client.pixelColor(x, y) == Ink) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    const double inkCentre = (left + right) / 2.0;
    // right() is left+width-1, so the centre is left + (width-1)/2; for Label3 that is 72 + 200/2
    // = 172.
    const double labelCentre = label.left() + (label.width() - 1) / 2.0;
    EXPECT_NEAR(inkCentre, labelCentre, 1.5);
    EXPECT_GT(left - label.left(), 40);
}

// The picture must equal the icon resource pixel for pixel. On screen, each fully transparent
// pixel must show the dialog face and each opaque one its own colour. The ASSERT rules out partial
// alpha, so no blending is expected, and both kinds must occur so the loop cannot pass with
// nothing checked.
TEST_F(AboutLookTest, ThePictureIsTheProgramIconOverTheDialogColour) {
    const QImage client = Client();
    const QImage icon = QImage(QStringLiteral(":/pelmira/mainicon.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(Fapropos->Image1->size(), QSize(32, 32));
    EXPECT_EQ(Fapropos->Image1->Picture().toImage().convertToFormat(QImage::Format_ARGB32), icon);
    const QPoint origin = Fapropos->Image1->pos();
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor shown = client.pixelColor(origin + QPoint(x, y));
            const QColor own = icon.pixelColor(x, y);
            ASSERT_TRUE(own.alpha() == 0 || own.alpha() == 255) << x << "," << y;
            if (own.alpha() == 0) {
                EXPECT_EQ(shown, ButtonFace) << x << "," << y;
                ++transparent;
            } else {
                EXPECT_EQ(shown, own.toRgb()) << x << "," << y;
                ++opaque;
            }
        }
    }
    EXPECT_GT(transparent, 0);
    EXPECT_GT(opaque, 0);
}

// The outermost row and column, 10 pixels in from each corner, are black on all four sides, while
// the row below at (10,1) is the highlight. The top black line is therefore one pixel thick, with
// the raised edge inside it.
TEST_F(AboutLookTest, TheFocusedOkButtonWearsTheDefaultButtonsHeavierBorder) {
    const QImage client = Client();
    const QRect button = Fapropos->Button1->geometry();
    for (const QPoint& point : {button.topLeft() + QPoint(10, 0), button.topLeft() + QPoint(0, 10),
                                button.bottomRight() - QPoint(10, 0), button.bottomRight() - QPoint(0, 10)})
        EXPECT_EQ(client.pixelColor(point), Ink) << point.x() << "," << point.y();
    EXPECT_EQ(client.pixelColor(button.topLeft() + QPoint(10, 1)), Highlight);
}

// Grabs the whole window with its frame. The title bar starts 3 pixels in, is as wide as the
// 298-pixel client area and is 18 high, so its right column is 300. Its first 2 columns and its
// last 41 columns, 260 to 300, must be plain caption colour, where an icon or buttons would be
// drawn. A highlight pixel within 120 pixels of the left, on the middle row, shows the caption
// text.
TEST_F(AboutLookTest, TitleBarIsTheClassicOneWithoutIconOrButtons) {
    QImage window;
    ShowAboutWhile([&] {
        window = GrabbedImage(*Fapropos);
        Fapropos->Close();
    });
    const QRect bar = Fapropos->Frame().TitleBarRect();
    EXPECT_EQ(bar, QRect(3, 3, 298, 18));
    const QColor activeCaption(0, 0, 128);
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x < bar.left() + 2; ++x)
            EXPECT_EQ(window.pixelColor(x, y), activeCaption) << x << "," << y;
        for (int x = bar.right() - 40; x <= bar.right(); ++x)
            EXPECT_EQ(window.pixelColor(x, y), activeCaption) << x << "," << y;
    }
    bool captionText = false;
    for (int x = bar.left(); x < bar.left() + 120; ++x)
        captionText = captionText || window.pixelColor(x, bar.center().y()) == Highlight;
    EXPECT_TRUE(captionText);
}

}  // namespace
