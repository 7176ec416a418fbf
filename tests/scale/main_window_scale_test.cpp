// The main window at twice the density: twice the size, and every line, bar and disc drawn as
// at the usual density with each pixel a 2 x 2 block, with no colour in between.
#include <QIcon>

#include "scale_fixture.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "spin_edit_field.h"
#include "title_bar_button.h"
#include "window_metrics.h"

namespace {

using namespace WindowMetrics;

// The number of distinct colours across one row of the title bar at layout density.
constexpr int kBands = 64;
// The title bar in window coordinates: inset by the frame at the top and left, 353 wide like the
// layout's ClientWidth, and TitleBarHeight tall.
const QRect kTitleBar(FrameWidth, FrameWidth, 353, TitleBarHeight);

using MainWindowScaleTest = ScaleTest;

TEST_F(MainWindowScaleTest, TheWindowIsTwiceItsLayoutSize) {
    // The size is in layout pixels. The grab carries the device pixel ratio, so its pixel size is
    // doubled; for example, 359 x 141 becomes 718 x 282.
    ASSERT_EQ(Form1->size(), QSize(353 + 6, 116 + 25));
    const QPixmap grabbed = Form1->grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), kScale);
    EXPECT_EQ(grabbed.size(), Form1->size() * kScale);
}

TEST_F(MainWindowScaleTest, TheDiscsAreExactAndOfThreeColoursOnly) {
    // The pixel checks below assume Shape2 sits at Left 20 rather than the 70 its layout stores.
    // Asserting this first stops the test before those checks run.
    ASSERT_EQ(Form1->Shape2->Left(), 20);
    const QImage device = DeviceImage(*Form1);
    const QRect drawing = InWindow(*Form1->Shape2).united(InWindow(*Form1->Shape1));
    EXPECT_EQ(BlockMismatches(device, LayoutImage(*Form1), drawing), "");
    // Within both discs only three colours may appear in device pixels; any blended edge pixel
    // would add a fourth to the set.
    EXPECT_EQ(ColoursIn(device, Scaled(drawing)), (std::set<QRgb>{Rgb(clWhite), Rgb(clBlack), Rgb(clBtnFace)}));

    // The white disc's middle row: a two-pixel outline at each end of a hundred device pixels.
    const QPoint disc = Form1->Shape1->mapTo(Form1, QPoint(0, 7 + 25)) * kScale;
    // The one-pixel outline becomes device columns 0, 1 and 98, 99.
    for (int x : {0, 1, 98, 99})
        EXPECT_EQ(device.pixel(disc.x() + x, disc.y()), Rgb(clBlack)) << x;
    for (int x : {2, 50, 97})
        EXPECT_EQ(device.pixel(disc.x() + x, disc.y()), Rgb(clWhite)) << x;
    // Column 100 is the first one past the disc, where the form's face shows.
    EXPECT_EQ(device.pixel(disc.x() + 100, disc.y()), Rgb(clBtnFace));
}

TEST_F(MainWindowScaleTest, TheBarsTheLineAndTheFrameAreBlocksOfTheirColours) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    for (QWidget* control : std::initializer_list<QWidget*>{Form1->Shape3, Form1->Shape4, Form1->Bevel1})
        EXPECT_EQ(BlockMismatches(device, layout, InWindow(*control)), "") << control->objectName().toStdString();
    const QRect window = Form1->rect();
    // The four frame strips along the window's edges, each FrameWidth thick.
    for (const QRect& frameSide : {QRect(0, 0, window.width(), FrameWidth), QRect(0, 0, FrameWidth, window.height()),
                                   QRect(window.width() - FrameWidth, 0, FrameWidth, window.height()),
                                   QRect(0, window.height() - FrameWidth, window.width(), FrameWidth)})
        EXPECT_EQ(BlockMismatches(device, layout, frameSide), "");

    // The navy bar's outline and the etched line, two device pixels each.
    const QPoint bar = Form1->Shape4->mapTo(Form1, QPoint(0, 50)) * kScale;
    EXPECT_EQ(device.pixel(bar.x(), bar.y()), Rgb(clBlack));
    EXPECT_EQ(device.pixel(bar.x() + 1, bar.y()), Rgb(clBlack));
    EXPECT_EQ(device.pixel(bar.x() + 2, bar.y()), Rgb(clNavy));
    // Bevel1 is 2 layout pixels wide, with shadow on the left and highlight on the right, each
    // spanning two device columns.
    const QPoint line = Form1->Bevel1->mapTo(Form1, QPoint(0, 50)) * kScale;
    EXPECT_EQ(device.pixel(line.x(), line.y()), Rgb(clBtnShadow));
    EXPECT_EQ(device.pixel(line.x() + 1, line.y()), Rgb(clBtnShadow));
    EXPECT_EQ(device.pixel(line.x() + 2, line.y()), Rgb(clBtnHighlight));
    EXPECT_EQ(device.pixel(line.x() + 3, line.y()), Rgb(clBtnHighlight));
}

// The first and last rows of the title bar lie clear of the icon, the texts and the buttons.
TEST_F(MainWindowScaleTest, TheTitleBarsBandsKeepTheirColoursAndSharpEdges) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    // Each layout row must hold all 64 band colours, and the doubled row must show exactly the
    // same set. Each pixel must also be a 2 x 2 block, so no blended colour may appear at band
    // edges.
    for (const int row : {kTitleBar.top(), kTitleBar.bottom()}) {
        const QRect bandRow(kTitleBar.left(), row, kTitleBar.width(), 1);
        const std::set<QRgb> bands = ColoursIn(layout, bandRow);
        EXPECT_EQ(bands.size(), std::size_t{kBands}) << row;
        EXPECT_EQ(ColoursIn(device, Scaled(bandRow)), bands) << row;
        EXPECT_EQ(BlockMismatches(device, layout, bandRow), "") << row;
    }
}

TEST_F(MainWindowScaleTest, TheButtonsEdgesAreBlocksOfTheirColours) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    const QRect button = InWindow(*Form1->Bpropos);
    // The face is inset 5 layout pixels. Only the strips above and below it are compared here,
    // while the whole button, caption included, is compared in another test.
    const QRect face = button.adjusted(5, 5, -5, -5);
    EXPECT_EQ(BlockMismatches(device, layout, QRect(button.topLeft(), QPoint(button.right(), face.top() - 1))), "");
    EXPECT_EQ(BlockMismatches(device, layout, QRect(QPoint(button.left(), face.bottom() + 1), button.bottomRight())), "");
    // Each title-bar button is compared whole.
    for (const QWidget* titleButton : Form1->findChildren<TTitleBarButton*>())
        EXPECT_EQ(BlockMismatches(device, layout, InWindow(*titleButton)), "");
}

// Inside the border the field's number is drawn by Qt's own line edit.
TEST_F(MainWindowScaleTest, TheDateFieldsBordersAndArrowsAreBlocksOfTheirColours) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    for (TSpinEdit* spinEdit : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3}) {
        const std::string name = spinEdit->objectName().toStdString();
        // Compares the arrow buttons whole, then the strips of the spin edit above, below and left
        // of its text field.
        EXPECT_EQ(BlockMismatches(device, layout, InWindow(*spinEdit->UpButton())), "") << name;
        EXPECT_EQ(BlockMismatches(device, layout, InWindow(*spinEdit->DownButton())), "") << name;
        const QRect edit = InWindow(*spinEdit);
        const QRect field = InWindow(*spinEdit->Field());
        EXPECT_EQ(BlockMismatches(device, layout, QRect(edit.topLeft(), QPoint(edit.right(), field.top() - 1))), "") << name;
        EXPECT_EQ(BlockMismatches(device, layout, QRect(QPoint(edit.left(), field.bottom() + 1), edit.bottomRight())), "") << name;
        EXPECT_EQ(BlockMismatches(device, layout, QRect(edit.topLeft(), QPoint(field.left() - 1, edit.bottom()))), "") << name;
    }
}

// The frames' captions are text; below them the frame runs clear of it.
TEST_F(MainWindowScaleTest, TheDateFramesAreBlocksOfTheirColours) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    for (TSpinEdit* spinEdit : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3}) {
        // The group box that holds this spin edit.
        const QRect box = InWindow(*spinEdit->parentWidget());
        const QRect edit = InWindow(*spinEdit);
        // Starts 13 layout rows below the box's top, below the caption's text.
        const QRect belowCaption(QPoint(box.left(), box.top() + 13), box.bottomRight());
        // Four strips lying between the frame and the field: above, below, left and right of the
        // spin edit.
        for (const QRect& around : {QRect(belowCaption.topLeft(), QPoint(box.right(), edit.top() - 1)),
                                    QRect(QPoint(box.left(), edit.bottom() + 1), box.bottomRight()),
                                    QRect(belowCaption.topLeft(), QPoint(edit.left() - 1, box.bottom())),
                                    QRect(QPoint(edit.right() + 1, belowCaption.top()), box.bottomRight())})
            EXPECT_EQ(BlockMismatches(device, layout, around), "") << spinEdit->parentWidget()->objectName().toStdString();
        // The frame's left side: shadow then highlight, two device pixels each.
        const int y = (box.top() + 30) * kScale;
        const int x = box.left() * kScale;
        EXPECT_EQ(device.pixel(x, y), Rgb(clBtnShadow));
        EXPECT_EQ(device.pixel(x + 1, y), Rgb(clBtnShadow));
        EXPECT_EQ(device.pixel(x + 2, y), Rgb(clBtnHighlight));
        EXPECT_EQ(device.pixel(x + 3, y), Rgb(clBtnHighlight));
    }
}

// The rows of area (device pixels) that hold a pixel of colour.
int InkHeight(const QImage& image, const QRect& area, QRgb colour) {
    // Works in the image's own pixels and counts rows rather than pixels, so the result measures
    // the ink's height whatever its width.
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right(); ++x)
            inked = inked || image.pixel(x, y) == colour;
        rows += inked ? 1 : 0;
    }
    return rows;
}

// Qt's line edit draws the number itself, in a scalable face at the device's pixels.
TEST_F(MainWindowScaleTest, TheDateFieldsNumbersAreFullSizeWithoutHalfTones) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    for (TSpinEdit* spinEdit : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3}) {
        const std::string name = spinEdit->objectName().toStdString();
        const QRect field = InWindow(*spinEdit->Field());
        // Only the background and text colours may appear, so there is no halftone at glyph edges.
        EXPECT_EQ(ColoursIn(device, Scaled(field)), (std::set<QRgb>{Rgb(clWindow), Rgb(clWindowText)})) << name;
        const int usualHeight = InkHeight(layout, field, Rgb(clWindowText));
        // More than 5 rows at layout density shows that a number was actually drawn.
        EXPECT_GT(usualHeight, 5) << name;
        // For example, 8 inked layout rows require at least 15 device rows, one fewer than exact
        // doubling.
        EXPECT_GE(InkHeight(device, Scaled(field), Rgb(clWindowText)), kScale * usualHeight - 1) << name;
    }
}

TEST_F(MainWindowScaleTest, AHeldArrowIsABlockOfItsColoursToo) {
    TSpinButton* const arrow = Form1->SpinEdit2->UpButton();
    // Both images are taken between the press and the release, so they show the arrow held down.
    QTest::mousePress(arrow, Qt::LeftButton, {}, arrow->rect().center());
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    QTest::mouseRelease(arrow, Qt::LeftButton, {}, arrow->rect().center());
    EXPECT_EQ(BlockMismatches(device, layout, InWindow(*arrow)), "");
}

// Everything but the small icon, which is drawn from its larger picture.
TEST_F(MainWindowScaleTest, TheTitleBarsTextsAreTheirUsualTextInBlocks) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    // The icon starts 2 pixels into the title bar and is SmallIconSize wide; the strip compared
    // starts just after it.
    const int afterIcon = kTitleBar.left() + 2 + SmallIconSize;
    EXPECT_EQ(BlockMismatches(device, layout, QRect(QPoint(afterIcon, kTitleBar.top()), kTitleBar.bottomRight())), "");
}

TEST_F(MainWindowScaleTest, TheCaptionsOfTheButtonAndTheFramesAreTheirUsualTextInBlocks) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    EXPECT_EQ(BlockMismatches(device, layout, InWindow(*Form1->Bpropos)), "");
    for (QWidget* box : {Form1->GroupBox1, Form1->GroupBox2, Form1->GroupBox3}) {
        const QRect frame = InWindow(*box);
        // The top 13 layout rows of each group box, where the caption is drawn.
        EXPECT_EQ(BlockMismatches(device, layout, QRect(frame.left(), frame.top(), frame.width(), 13)), "") << box->objectName().toStdString();
    }
}

// The small icon is drawn from its 32 x 32 picture, one picture pixel to a device pixel, over
// the gradient where the picture is transparent.
TEST_F(MainWindowScaleTest, TheSmallIconShowsItsPictureCrisply) {
    const QImage device = DeviceImage(*Form1);
    const QImage layout = LayoutImage(*Form1);
    // The colours of the title bar's top row, the gradient that must show through the icon's
    // transparent pixels.
    const std::set<QRgb> bands = ColoursIn(layout, QRect(kTitleBar.left(), kTitleBar.top(), kTitleBar.width(), 1));
    // The picture is taken at ratio 1.0, so one picture pixel matches one device pixel.
    const QImage picture = Form1->Icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    // The icon's device position: 2 layout pixels into the title bar, centred vertically, then
    // doubled.
    const QPoint place = QPoint(kTitleBar.left() + 2, kTitleBar.top() + (TitleBarHeight - SmallIconSize) / 2) * kScale;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            const QRgb shown = device.pixel(place.x() + x, place.y() + y);
            if (qAlpha(source) == 255) {
                ++opaque;
                // An opaque source pixel must appear unchanged, with its alpha forced to full for
                // the comparison.
                EXPECT_EQ(shown, source | 0xff000000u) << x << ", " << y;
            } else {
                // Every picture pixel must be either fully opaque or fully transparent; a partly
                // transparent one fails here.
                EXPECT_EQ(qAlpha(source), 0) << x << ", " << y;
                EXPECT_TRUE(bands.count(shown)) << x << ", " << y;
            }
        }
    }
    // Requires more than 100 opaque pixels, so that a nearly empty picture cannot pass.
    EXPECT_GT(opaque, 100);
}

}  // namespace
