/*
 * Checks TLabel on a parent TWinControl. Auto-size fits the text and keeps the left edge, text is
 * centred when auto-size is off, the label fills in the parent's Color unless it is transparent or
 * has its own colour, and it draws in its font's colour with ampersands shown as typed. The
 * LabelOnDialog fixture gives the parent a teal Color but paints its own background white, so each
 * grabbed pixel shows whether it came from the label's fill or from the parent's surface.
 */
#include <gtest/gtest.h>

#include "control.h"
#include "label.h"
#include "paint_surface.h"
#include "text_drawing.h"

namespace {

const QColor kTeal(0, 128, 128);
const QColor kInk(0, 0, 0);

// A dialog-like parent whose Color (teal) differs from what its own surface shows (white), so
// that a label's fill shows where it took its colour from.
class LabelOnDialog : public testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TWinControl>(nullptr);
        dialog->resize(298, 227);
        dialog->SetColor(clTeal);
        QPalette palette = dialog->palette();
        palette.setColor(QPalette::Window, Qt::white);
        dialog->setPalette(palette);
        // Without auto fill, the white palette colour would not be painted, and the area around a
        // label could not be told apart from the label's fill.
        dialog->setAutoFillBackground(true);
    }

    TLabel* AddLabel(QRect bounds, const QString& caption) {
        auto* label = new TLabel(dialog.get());
        label->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
        label->SetCaption(caption);
        return label;
    }

    std::unique_ptr<TWinControl> dialog;
};

TEST_F(LabelOnDialog, AutoSizeFitsTheTextAndKeepsTheLeftEdge) {
    TLabel* label = AddLabel({104, 16, 136, 13}, QStringLiteral("Pelmira version 1.0 "));
    const QSize plain = TextExtent(QStringLiteral("Pelmira version 1.0 "), *label->Font());
    EXPECT_EQ(label->geometry(), QRect(QPoint(104, 16), plain));

    label->Font()->SetStyle(fsBold);
    EXPECT_EQ(label->geometry(), QRect(104, 16, plain.width() + 20, 13));

    label->SetCaption(QStringLiteral("Pelmira"));
    EXPECT_EQ(label->Left(), 104);
    EXPECT_EQ(label->size(), TextExtent(QStringLiteral("Pelmira"), *label->Font()));

    // Width and bounds set later, before or after showing, are undone by auto-size, and the label
    // returns to the text's extent while keeping its left edge at 104.
    label->SetWidth(300);
    dialog->show();
    EXPECT_EQ(label->size(), TextExtent(QStringLiteral("Pelmira"), *label->Font()));
    label->SetBounds(104, 16, 5, 5);
    EXPECT_EQ(label->geometry(), QRect(QPoint(104, 16), TextExtent(QStringLiteral("Pelmira"), *label->Font())));
}

TEST_F(LabelOnDialog, WithoutAutoSizeKeepsItsSizeAndCentresItsText) {
    auto* label = new TLabel(dialog.get());
    label->SetAutoSize(false);
    label->SetAlignment(taCenter);
    label->SetBounds(72, 56, 201, 13);
    label->SetCaption(QStringLiteral("FREEWARE"));
    EXPECT_EQ(label->geometry(), QRect(72, 56, 201, 13));

    const QImage image = Grab(*label);
    // The scan starts beyond both ends so that min and max find the outermost ink columns; if
    // there is no ink, left stays at the width and right at -1.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) == kInk) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const int textWidth = TextExtent(QStringLiteral("FREEWARE"), *label->Font()).width();
    // Integer division rounds the margin down; for example, a text width of 60 gives a start of
    // (201 - 60) / 2 = 70.
    const int start = (201 - textWidth) / 2;
    EXPECT_GE(left, start);
    EXPECT_LT(right, start + textWidth);
    // The left margin and the right margin, measured back from column 200 (the last one), may
    // differ by at most 2 pixels.
    EXPECT_LE(std::abs(left - (200 - right)), 2);
}

TEST_F(LabelOnDialog, IsOpaqueInItsParentsColourUnlessTransparent) {
    // Width and height are 0, so the label's size comes only from auto-size.
    TLabel* label = AddLabel({8, 88, 0, 0}, QStringLiteral("Adresse postale et electronique :"));
    QImage image = Grab(*dialog);
    const QRect place = label->geometry();
    int ink = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor pixel = PixelAt(image, x, y);
            // Every pixel inside the label is either fill or ink, and the fill is the parent's
            // teal Color, not the white the parent itself shows.
            ASSERT_TRUE(pixel == kTeal || pixel == kInk) << x << "," << y;
            ink += pixel == kInk ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 50);
    // One pixel left of the label, the parent's own white surface shows, so the teal ends at the
    // label's edge.
    EXPECT_EQ(PixelAt(image, place.left() - 1, place.top()), QColor(Qt::white));

    label->SetParentColor(false);
    // After ParentColor is turned off, the label's own yellow fills it instead of the parent's
    // teal.
    label->SetColor(clYellow);
    EXPECT_EQ(PixelAt(Grab(*dialog), place.left(), place.top()), QColor(255, 255, 0));

    label->SetTransparent(true);
    // With Transparent on, the fill is not drawn, so the parent's white shows at the same pixel
    // where yellow was.
    EXPECT_EQ(PixelAt(Grab(*dialog), place.left(), place.top()), QColor(Qt::white));
}

TEST_F(LabelOnDialog, DrawsInItsFontsColourAndShowsAmpersandsAsTheyAre) {
    TLabel* label = AddLabel({8, 8, 0, 0}, QStringLiteral("A&B"));
    label->Font()->SetColor(clRed);
    // The size matches the extent of the raw text A&B, so the ampersand is measured as an ordinary
    // character.
    EXPECT_EQ(label->size(), TextExtent(QStringLiteral("A&B"), *label->Font()));
    const QImage image = Grab(*label);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += PixelAt(image, x, y) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 10);
}

}  // namespace
