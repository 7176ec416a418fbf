/*
 * Checks a repeat timer that ticks first after a longer delay and then at a steady interval.
 * Elapse emits one due tick directly, so most checks need no real waiting.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include "repeat_timer.h"

using namespace std::chrono_literals;

namespace {

TEST(RepeatTimer, FirstDelayThenSteadyIntervalUntilStopped) {
    TRepeatTimer repeat(nullptr);
    QSignalSpy ticks(&repeat, &TRepeatTimer::Tick);
    repeat.Start();
    EXPECT_EQ(repeat.Interval(), 400ms);
    // Each Elapse emits one tick and switches to the 100 ms repeat interval; a later Start returns
    // to the 400 ms first delay.
    repeat.Elapse();
    EXPECT_EQ(repeat.Interval(), 100ms);
    repeat.Elapse();
    EXPECT_EQ(ticks.count(), 2);
    repeat.Start();
    EXPECT_EQ(repeat.Interval(), 400ms);
    repeat.Stop();
    EXPECT_FALSE(repeat.IsActive());
    // Once stopped, Elapse emits nothing.
    repeat.Elapse();
    EXPECT_EQ(ticks.count(), 2);
}

TEST(RepeatTimer, UsesAPreciseTimerThatReallyTicks) {
    TRepeatTimer repeat(nullptr);
    const auto* timer = repeat.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    QSignalSpy ticks(&repeat, &TRepeatTimer::Tick);
    repeat.Start();
    EXPECT_TRUE(ticks.wait(5000));
    EXPECT_EQ(repeat.Interval(), TRepeatTimer::RepeatInterval);
}

TEST(RepeatTimer, ABusySpellGivesOneTickNotABurst) {
    TRepeatTimer repeat(nullptr);
    repeat.Start();
    repeat.Elapse();
    QSignalSpy ticks(&repeat, &TRepeatTimer::Tick);
    // The sleep blocks the event loop for six repeat intervals, and the overdue ticks must not be
    // replayed as a burst when events run again.
    QThread::msleep(6 * TRepeatTimer::RepeatInterval.count());
    QCoreApplication::processEvents();
    EXPECT_LE(ticks.count(), 1);
}

}  // namespace
