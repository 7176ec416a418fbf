/*
 * Checks how alBottom, alLeft and alTop place shapes on a surface: an aligned shape stretches
 * along its edge of the parent, later aligned siblings fill only the space left over, and the
 * placement is redone when the parent resizes or a bound is set again.
 */
#include <gtest/gtest.h>

#include "paint_surface.h"
#include "shape.h"

namespace {

// The main window's two bars: the bottom one spans the whole width, the left one the height
// left above it, whichever is created first.
TEST(Align, BottomSpansTheWidthAndLeftTheHeightAboveIt) {
    // Both creation orders must give the same boxes: the bottom bar keeps the full width, and the
    // left bar gets only the height above it.
    for (const bool bottomFirst : {true, false}) {
        auto surface = MakeSurface({353, 116});
        auto* bottom = new TShape(surface.get());
        auto* left = new TShape(surface.get());
        if (!bottomFirst)
            std::swap(bottom, left);
        bottom->SetBounds(0, 107, 353, 9);
        bottom->SetAlign(alBottom);
        left->SetBounds(0, 0, 17, 107);
        left->SetAlign(alLeft);

        EXPECT_EQ(bottom->geometry(), QRect(0, 107, 353, 9)) << bottomFirst;
        EXPECT_EQ(left->geometry(), QRect(0, 0, 17, 107)) << bottomFirst;
    }
}

TEST(Align, FollowsTheParentsSizeAndOverridesAPlacement) {
    auto surface = MakeSurface({100, 50});
    auto* bottom = new TShape(surface.get());
    bottom->SetBounds(30, 5, 10, 9);
    bottom->SetAlign(alBottom);
    auto* left = new TShape(surface.get());
    left->SetBounds(40, 40, 17, 5);
    left->SetAlign(alLeft);
    auto* top = new TShape(surface.get());
    top->SetBounds(0, 0, 5, 4);
    top->SetAlign(alTop);
    // On 100 by 50, the bottom bar of height 9 sits at y 41 and the top bar takes 4, so the left
    // bar runs from y 4 for 50 - 4 - 9 = 37.
    EXPECT_EQ(bottom->geometry(), QRect(0, 41, 100, 9));
    EXPECT_EQ(top->geometry(), QRect(0, 0, 100, 4));
    EXPECT_EQ(left->geometry(), QRect(0, 4, 17, 37));

    surface->resize(353, 116);
    surface->show();
    EXPECT_EQ(bottom->geometry(), QRect(0, 107, 353, 9));
    // After resizing to 116 in height, the bottom bar sits at 107 and the left bar is 107 - 4 =
    // 103 tall.
    EXPECT_EQ(left->geometry(), QRect(0, 4, 17, 103));

    left->SetLeft(50);
    left->SetWidth(20);
    // The left position is forced back to 0, while the new width of 20 is kept.
    EXPECT_EQ(left->geometry(), QRect(0, 4, 20, 103));
}

}  // namespace
