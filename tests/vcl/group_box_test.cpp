/*
 * Checks a group box on a shown form. The tests cover four things: it takes no focus; it paints an
 * etched frame whose top line runs through the middle of the caption font's height; the caption
 * breaks that top line from x 8; and its children sit in the box's own coordinates and follow the
 * form's font. The fixture puts one captioned box at (20, 10), sized 81 x 49, in a 200 x 100
 * client area and shows the form before each test.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "button.h"
#include "form.h"
#include "group_box.h"
#include "window_testing.h"

namespace {

class GroupBoxTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->SetClientWidth(200);
        form_->SetClientHeight(100);
        box_ = new TGroupBox(form_->ClientArea());
        box_->SetBounds(20, 10, 81, 49);
        box_->SetCaption("mois");
        form_->show();
    }

    // Half the caption font's line height, which is the y of the frame's top shadow line; for
    // example, a 13-pixel font height gives 6, because integer division drops the half.
    int FrameTop() const { return QFontMetrics(box_->Font()->ToQFont()).height() / 2; }

    TForm* form_ = nullptr;
    TGroupBox* box_ = nullptr;
};

TEST_F(GroupBoxTest, IsNoTabStop) {
    EXPECT_FALSE(box_->TabStop());
    EXPECT_EQ(box_->focusPolicy(), Qt::NoFocus);
}

TEST_F(GroupBoxTest, DrawsAnEtchedFrameThroughTheMiddleOfTheCaption) {
    const QImage image = box_->grab().toImage();
    const int top = FrameTop();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Every edge is a shadow line with a highlight line one pixel further right or down, which
    // gives the etched look. Sampling at top + 10 keeps the left and right checks below the
    // caption band.
    EXPECT_EQ(image.pixelColor(0, top + 10), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(1, top + 10), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(4, top), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(4, top + 1), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(right - 1, top + 10), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(right, top + 10), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(20, bottom - 1), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(20, bottom), ToQColor(clBtnHighlight));
    // Inside the frame, the box is filled with its own Color rather than with either frame colour.
    EXPECT_EQ(image.pixelColor(20, top + 10), ToQColor(box_->Color()));
    EXPECT_EQ(image.pixelColor(right - 4, top), ToQColor(clBtnShadow));
}

TEST_F(GroupBoxTest, CaptionStandsInAGapOfTheFrameFromX8) {
    const QImage image = box_->grab().toImage();
    const int top = FrameTop();
    const int captionWidth = QFontMetrics(box_->Font()->ToQFont()).horizontalAdvance("mois");
    // x 7 is the last frame pixel before the caption gap. The gap itself runs for the caption's
    // advance width from x 8, and no highlight line may appear in it.
    EXPECT_EQ(image.pixelColor(7, top), ToQColor(clBtnShadow));
    bool gapClearOfFrame = true;
    for (int x = 8; x < 8 + captionWidth; ++x)
        gapClearOfFrame = gapClearOfFrame && image.pixelColor(x, top + 1) != ToQColor(clBtnHighlight);
    EXPECT_TRUE(gapClearOfFrame);
    // The caption's black ink lies in the gap's band, which is 2 * top high, and none lies left of
    // x 8 above the frame line.
    EXPECT_TRUE(HasPixelOf(*box_, QRect(8, 0, captionWidth, 2 * top), ToQColor(clBlack)));
    EXPECT_FALSE(HasPixelOf(*box_, QRect(0, 0, 8, top), ToQColor(clBlack)));
}

TEST_F(GroupBoxTest, ChildrenStandInTheBoxsOwnCoordinates) {
    auto* button = new TButton(box_);
    button->SetBounds(8, 16, 65, 22);
    // The box at (20, 10) plus the button's (8, 16) gives (28, 26), so the frame and caption add
    // no extra offset to children.
    EXPECT_EQ(button->mapTo(form_->ClientArea(), QPoint(0, 0)), QPoint(28, 26));
}

TEST_F(GroupBoxTest, ChildrenInheritTheFormFont) {
    auto* button = new TButton(box_);
    // The change is made after the button exists and still reaches both the box and the button.
    form_->Font()->SetHeight(-20);
    EXPECT_EQ(box_->Font()->Height(), -20);
    EXPECT_EQ(button->Font()->Height(), -20);
}

}  // namespace
