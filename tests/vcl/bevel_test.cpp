#include <gtest/gtest.h>

#include "bevel.h"
#include "paint_surface.h"
#include "shape.h"

namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

struct BevelCase {
    TBevelStyle style;
    QSize size;
};

// Expected colour of a pixel of a box bevel: the top-left colour on the top row and the left
// column short of the far corners, the bottom-right colour on the whole right column and
// bottom row, the surface inside.
QColor Expected(const BevelCase& c, int x, int y) {
    const QColor topLeft = c.style == bsLowered ? kShadow : kHighlight;
    const QColor bottomRight = c.style == bsLowered ? kHighlight : kShadow;
    const int right = c.size.width() - 1;
    const int bottom = c.size.height() - 1;
    if (x == right || y == bottom)
        return bottomRight;
    if (x == 0 || y == 0)
        return topLeft;
    return kFace;
}

TEST(BevelBox, DrawsItsOuterEdgeInShadowAndHighlight) {
    const BevelCase cases[] = {
        {bsLowered, {50, 30}}, {bsRaised, {50, 30}}, {bsLowered, {2, 105}}, {bsLowered, {297, 3}}, {bsRaised, {185, 30}},
    };
    for (const BevelCase& c : cases) {
        auto surface = MakeSurface(c.size + QSize(10, 10), kFace);
        auto* bevel = new TBevel(surface.get());
        bevel->SetBounds(5, 5, c.size.width(), c.size.height());
        bevel->SetStyle(c.style);
        const QImage image = Grab(*surface).copy(QRect(QPoint(5, 5), c.size));
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                ASSERT_EQ(PixelAt(image, x, y), Expected(c, x, y)) << c.style << " " << c.size.width() << "x" << c.size.height() << " at " << x << "," << y;
    }
}

TEST(BevelBox, DefaultsToALoweredBox) {
    TBevel bevel(nullptr);
    EXPECT_EQ(bevel.Shape(), bsBox);
    EXPECT_EQ(bevel.Style(), bsLowered);
}

// Created after the black disc, the etched line is painted over the disc's right edge.
TEST(BevelBox, PaintsOverAShapeCreatedBeforeIt) {
    auto surface = MakeSurface({353, 116}, kFace);
    auto* shadow = new TShape(surface.get());
    shadow->SetBounds(120, 24, 50, 65);
    shadow->SetShape(stCircle);
    shadow->Brush()->SetColor(clBlack);
    auto* line = new TBevel(surface.get());
    line->SetBounds(168, 0, 2, 105);
    const QImage image = Grab(*surface);

    for (int y = 31; y <= 80; ++y) {
        ASSERT_EQ(PixelAt(image, 168, y), kShadow) << y;
        ASSERT_EQ(PixelAt(image, 169, y), kHighlight) << y;
    }
    EXPECT_EQ(PixelAt(image, 167, 55), QColor(0, 0, 0));
}

}  // namespace
