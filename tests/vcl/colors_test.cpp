/*
 * Checks that ToQColor maps plain colour constants and system colour names to fixed RGB values,
 * caption and button colours among them.
 */
#include <gtest/gtest.h>

#include "colors.h"

namespace {

TEST(Colors, PlainAndSystemColours) {
    EXPECT_EQ(ToQColor(clMaroon), QColor(128, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(192, 192, 192));
    EXPECT_EQ(ToQColor(clBtnShadow), QColor(128, 128, 128));
    EXPECT_EQ(ToQColor(clActiveCaption), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clInactiveCaptionText), QColor(192, 192, 192));
}

}  // namespace
