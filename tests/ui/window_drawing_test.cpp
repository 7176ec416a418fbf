// What the main window shows: the moon and its shadow, the bars and the line of the client
// area, the title bar, and what a change of date repaints.
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "colors.h"
#include "main_window_fixture.h"
#include "paint_recorder.h"
#include "window_frame.h"
#include "window_metrics.h"

namespace {

// The colours the tests expect in grabbed pixels; kFace is what the client area shows wherever
// nothing is drawn over it.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kFace(192, 192, 192);
const QColor kShadowGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
// The white disc's box, inclusive on both corners, so column 70 and row 31 are its outline; 70
// matches the moon's Left in the start-up cases.
const QRect kMoonDisc(QPoint(70, 31), QPoint(119, 80));
// The disc spans rows 31 to 80, whose middle is 55.5, so row 56 crosses the disc at its widest.
constexpr int kMiddleRow = 56;

// Converting each grab to one format lets pixelColor results be compared directly with the colour
// constants.
QImage ClientImage() {
    return Form1->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WindowImage() {
    return Form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct TShadowCase {
    TDateParts date;
    int left;
};

// Each left is the shadow's Left for its date: 70 equals the moon's Left, so the discs coincide;
// 20 and 120 put the shadow fully beside the moon on either side.
const TShadowCase kNewMoon{DateOf(2000, 1, 6), 70};
const TShadowCase kShadowLeftOfTheMoon{DateOf(2000, 7, 16), 20};
const TShadowCase kShadowRightOfTheMoon{DateOf(1999, 3, 2), 120};

class WindowDrawingTest : public MainWindowTest {
protected:
    // Checking the left first makes a misplaced shadow fail here rather than as a pixel mismatch
    // later.
    QImage ClientImageAt(const TShadowCase& c) {
        ShowDate(c.date.Year, c.date.Month, c.date.Day);
        EXPECT_EQ(Form1->Shape2->Left(), c.left);
        return ClientImage();
    }
};

TEST_F(WindowDrawingTest, AtFullMoonTheWhiteDiscShowsWholeInItsBlackOutline) {
    const QImage left = ClientImageAt(kShadowLeftOfTheMoon);
    const QImage right = ClientImageAt(kShadowRightOfTheMoon);
    // With the shadow off the disc on either side, the disc's box must read the same in both
    // images.
    EXPECT_EQ(left.copy(kMoonDisc), right.copy(kMoonDisc));
    for (const QImage& image : {left, right}) {
        EXPECT_EQ(image.pixelColor(70, kMiddleRow), kBlack);
        EXPECT_EQ(image.pixelColor(71, kMiddleRow), kWhite);
        EXPECT_EQ(image.pixelColor(118, kMiddleRow), kWhite);
        EXPECT_EQ(image.pixelColor(119, kMiddleRow), kBlack);
        EXPECT_EQ(image.pixelColor(95, 31), kBlack);
        EXPECT_EQ(image.pixelColor(95, 32), kWhite);
        EXPECT_EQ(image.pixelColor(95, 79), kWhite);
        EXPECT_EQ(image.pixelColor(95, 80), kBlack);
        // (71,32) lies inside the box but outside the circle, so the background shows there.
        EXPECT_EQ(image.pixelColor(71, 32), kFace);
    }
    // Column 45 lies in a shadow placed at 20, and column 145 in one placed at 120.
    EXPECT_EQ(left.pixelColor(45, kMiddleRow), kBlack);
    EXPECT_EQ(left.pixelColor(145, kMiddleRow), kFace);
    EXPECT_EQ(right.pixelColor(145, kMiddleRow), kBlack);
    EXPECT_EQ(right.pixelColor(45, kMiddleRow), kFace);
}

TEST_F(WindowDrawingTest, AtNewMoonTheBlackDiscCoversTheWhiteOneExactly) {
    const QImage full = ClientImageAt(kShadowLeftOfTheMoon);
    const QImage covered = ClientImageAt(kNewMoon);
    for (int y = kMoonDisc.top(); y <= kMoonDisc.bottom(); ++y) {
        for (int x = kMoonDisc.left(); x <= kMoonDisc.right(); ++x) {
            const bool moon = full.pixelColor(x, y) != kFace;
            // Every non-background pixel of the full moon must turn black and the rest stay
            // background; ASSERT stops at the first mismatch instead of reporting up to 2500.
            ASSERT_EQ(covered.pixelColor(x, y), moon ? kBlack : kFace) << x << "," << y;
        }
    }
}

TEST_F(WindowDrawingTest, TheEtchedLineStaysDrawnOverTheShadowAtItsRightmost) {
    const QImage image = ClientImageAt(kShadowRightOfTheMoon);
    for (const int y : {5, kMiddleRow, 100}) {
        // The grey-then-white line at columns 168 and 169 must show at every height, including row
        // 56, where the shadow reaching past column 167 lies under it.
        EXPECT_EQ(image.pixelColor(168, y), kShadowGrey) << y;
        EXPECT_EQ(image.pixelColor(169, y), kWhite) << y;
    }
    EXPECT_EQ(image.pixelColor(167, kMiddleRow), kBlack);
    EXPECT_EQ(image.pixelColor(167, 5), kFace);
}

TEST_F(WindowDrawingTest, NavyBarOnTheLeftAndMaroonBarAlongTheBottomInBlackOutlines) {
    const QImage image = ClientImage();
    const struct {
        QRect box;
        QColor fill;
    } bars[] = {
        {QRect(QPoint(0, 0), QPoint(16, 106)), kNavy},
        {QRect(QPoint(0, 107), QPoint(352, 115)), kMaroon},
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.fill.name().toStdString());
        const QRect box = bar.box;
        const QPoint centre = box.center();
        // Edge midpoints and two opposite corners must be outline black, and the centre and inner
        // corners must hold the fill.
        for (const QPoint edge : {QPoint(box.left(), centre.y()), QPoint(box.right(), centre.y()),
                                  QPoint(centre.x(), box.top()), QPoint(centre.x(), box.bottom()),
                                  box.topLeft(), box.bottomRight()})
            EXPECT_EQ(image.pixelColor(edge), kBlack) << edge.x() << "," << edge.y();
        for (const QPoint inside : {centre, box.topLeft() + QPoint(1, 1), box.bottomRight() - QPoint(1, 1)})
            EXPECT_EQ(image.pixelColor(inside), bar.fill) << inside.x() << "," << inside.y();
    }
    // Column 17 is just right of the navy bar's edge at 16, and row 106 just above the maroon
    // bar's top at 107.
    EXPECT_EQ(image.pixelColor(17, 50), kFace);
    EXPECT_EQ(image.pixelColor(40, 106), kFace);
}

// The colours along the top row of the title bar, one per run of equal pixels.
QList<QColor> TitleBarBands() {
    const QImage image = WindowImage();
    const QRect bar = Form1->Frame().TitleBarRect();
    QList<QColor> bands;
    // Runs of equal pixels collapse into one entry, so a 64-step gradient yields 64 entries as
    // long as adjacent steps differ.
    for (int x = bar.left(); x <= bar.right(); ++x) {
        const QColor colour = image.pixelColor(x, bar.top());
        if (bands.isEmpty() || bands.back() != colour)
            bands.append(colour);
    }
    return bands;
}

void ExpectBandsFromMaroonTo(const QColor& right) {
    const QList<QColor> bands = TitleBarBands();
    ASSERT_EQ(bands.size(), 64);
    EXPECT_EQ(bands.front(), kMaroon);
    EXPECT_EQ(bands.back(), right);
    // Each band must lie, channel by channel, between the previous band and the target; from
    // maroon (128,0,0) to navy (0,0,128) red may never rise and blue never fall.
    const auto between = [](int from, int to, int value) { return std::min(from, to) <= value && value <= std::max(from, to); };
    for (qsizetype i = 1; i < bands.size(); ++i) {
        const QColor& before = bands[i - 1];
        const QColor& band = bands[i];
        EXPECT_TRUE(between(before.red(), right.red(), band.red()) && between(before.green(), right.green(), band.green()) &&
                    between(before.blue(), right.blue(), band.blue()))
            << i << " " << band.name().toStdString();
    }
}

TEST_F(WindowDrawingTest, TitleBarRunsInSixtyFourBandsFromMaroonToTheCaptionColourOfTheState) {
    // A client width of 353 plus a 3-pixel border on each side, matching the client area's x of 3.
    EXPECT_EQ(Form1->width(), 353 + 6);
    ExpectBandsFromMaroonTo(ToQColor(clActiveCaption));
    EXPECT_EQ(ToQColor(clActiveCaption), kNavy);

    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    // Activation passes through the platform, so the change is waited for instead of read at once.
    ASSERT_TRUE(WaitFor([] { return !Form1->isActiveWindow(); }));
    // While inactive, the gradient must end in grey (128,128,128) instead of navy.
    ExpectBandsFromMaroonTo(kShadowGrey);

    Form1->Activate();
    ASSERT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
    ExpectBandsFromMaroonTo(kNavy);
}

TEST_F(WindowDrawingTest, TitleBarShowsTheTextsInTheCaptionTextColour) {
    const QImage image = WindowImage();
    const QRect room = Form1->Frame().TitleBarState().TextRoom;
    const QColor text = ToQColor(clCaptionText);
    int textPixels = 0;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            textPixels += image.pixelColor(x, y) == text ? 1 : 0;
    // More than 50 pixels exactly in the caption text colour show that text was drawn, without
    // fixing its glyphs.
    EXPECT_GT(textPixels, 50);
}

// The gradient holds no grey; the light-grey crescent of the window icon does.
TEST_F(WindowDrawingTest, TitleBarShowsTheWindowIconAtTheLeft) {
    const QImage image = WindowImage();
    const QRect icon = WindowMetrics::SmallIconRect(Form1->Frame().TitleBarRect());
    const auto isLightGrey = [](const QColor& c) {
        // Light grey here means red above 128 with all three channels within 16 of each other.
        return c.red() > 128 && std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16;
    };
    int greyInIcon = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            greyInIcon += isLightGrey(image.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(greyInIcon, 20);
}

TEST_F(WindowDrawingTest, CaptionIsTheThreeTextsJoined) {
    EXPECT_EQ(Form1->Caption(), "Tavrolex Pelmira version 1.0");
    EXPECT_EQ(Form1->windowTitle(), "Tavrolex Pelmira version 1.0");
}

// The window cannot be made narrower, so the narrow bars are handed to its caption painter.
TEST_F(WindowDrawingTest, ANarrowTitleBarDropsTheCompanyFirstThenTheProductName) {
    const TMSOfficeCaption* caption = Form1->MSOfficeCaption1;
    const QList<const TCaptionText*> all = {caption->CompanyText(), caption->AppNameText(), caption->CaptionText()};
    TTitleBarState state = Form1->Frame().TitleBarState();
    EXPECT_EQ(caption->TextsShown(state), all);
    QList<qsizetype> counts;
    // The text room shrinks one pixel at a time down to 0, and the shown texts must always be a
    // tail of all three, so texts drop only from the front.
    for (int width = state.TextRoom.width(); width >= 0; --width) {
        state.TextRoom.setWidth(width);
        const QList<const TCaptionText*> shown = caption->TextsShown(state);
        ASSERT_EQ(shown, all.mid(all.size() - shown.size())) << width;
        // Only changes in the number shown are recorded, so the first three entries show the order
        // of dropping.
        if (counts.isEmpty() || counts.back() != shown.size())
            counts.append(shown.size());
    }
    EXPECT_EQ(counts.mid(0, 3), (QList<qsizetype>{3, 2, 1}));
}

TEST_F(WindowDrawingTest, AChangeOfDateRepaintsOnlyTheShadowsOldAndNewPlaces) {
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"set by the program", [] { Form1->SpinEdit3->SetValue(6); }},
        {"arrow click",
         [] {
             TSpinButton* down = Form1->SpinEdit3->DownButton();
             QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, down->mapTo(Form1, down->rect().center()));
         }},
    };
    for (const auto& [name, change] : ways) {
        SCOPED_TRACE(name);
        // Day 7 goes to 6 both ways, the down arrow lowering it by one.
        ShowDate(2000, 1, 7);
        // Clicking gives the day field focus, as a user's arrow click would find it.
        ClickInto(Form1->SpinEdit3);
        // Pending paints from the setup are flushed before the recorder is installed, so they are
        // not counted.
        QCoreApplication::processEvents();
        const QRect before = Form1->Shape2->geometry();
        PaintRecorder recorder;
        Form1->ClientArea()->installEventFilter(&recorder);
        change();
        ASSERT_NE(Form1->Shape2->geometry(), before);
        // The first paint is awaited, then remaining events are processed so every repainted
        // region is collected.
        EXPECT_TRUE(WaitFor([&] { return !recorder.painted.isEmpty(); }));
        QCoreApplication::processEvents();
        // Only the union of the shadow's old and new rectangles may be repainted.
        EXPECT_EQ(recorder.painted, QRegion(before) + QRegion(Form1->Shape2->geometry()));
    }
}

}  // namespace
