/*
 * Checks that ShowStateOfCommand maps command 7 to MinimizedNotActivated, 3 to Maximized and every
 * other listed value, up to 0xFFFF, to Normal.
 */
#include <gtest/gtest.h>

#include "show_state.h"

namespace {

TEST(ShowState, OnlyMinimisedNotActivatedAndMaximisedChangeHowTheWindowIsShown) {
    const struct {
        std::uint16_t command;
        TShowState state;
    } cases[] = {
        {7, TShowState::MinimizedNotActivated}, {3, TShowState::Maximized}, {0, TShowState::Normal},
        {1, TShowState::Normal}, {2, TShowState::Normal}, {4, TShowState::Normal}, {5, TShowState::Normal},
        {6, TShowState::Normal}, {8, TShowState::Normal}, {10, TShowState::Normal}, {0xFFFF, TShowState::Normal},
    };
    // Streaming the command into the failure message names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(ShowStateOfCommand(c.command), c.state) << c.command;
}

}  // namespace
