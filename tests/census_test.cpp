/*
 * Checks the counts TakeCensus(65535) reports over its whole domain, and that its Positions counts
 * add up to the number of inputs with both ends occupied.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "census.h"

namespace {

TEST(Census, FiguresOverTheWholeDomain) {
    const CensusFigures figures = TakeCensus(65535);
    EXPECT_EQ(figures.Inputs, 24379392);
    EXPECT_EQ(figures.Step4Sensitive, 347);
    EXPECT_EQ(figures.DoubleXDiffers, 1375);
    EXPECT_EQ(figures.DoublePositionDiffers, 0);
    EXPECT_EQ(figures.ExactTies, 127);
    EXPECT_EQ(std::accumulate(figures.Positions.begin(), figures.Positions.end(), std::int64_t{0}), figures.Inputs);
    EXPECT_GT(figures.Positions.front(), 0);  // both ends of the range occur
    EXPECT_GT(figures.Positions.back(), 0);
}

}  // namespace
