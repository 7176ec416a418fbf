// A held arrow of the main window on a machine too busy to keep its pace: the event loop is
// blocked for a second inside a change, so that ten repeat periods fall due at once. The
// repeat timer runs on the real clock here; only counts are asserted, never times.
#include <QThread>
#include <QTimer>

#include <utility>

#include "main_window_fixture.h"
#include "repeat_timer.h"

namespace {

constexpr unsigned long kBusyMilliseconds = 10 * TRepeatTimer::RepeatInterval.count();
constexpr int kGenerousMilliseconds = 20000;

class BusyLoopTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ShowDate(2000, 1, 1);
        QObject::connect(Arrow()->RepeatTimer(), &TRepeatTimer::Tick, Form1, [this] { ++ticks; });
    }

    static TSpinButton* Arrow() { return Form1->SpinEdit3->UpButton(); }
    static QPoint OnTheArrow() { return Arrow()->mapTo(Form1, Arrow()->rect().center()); }
    static void Press() { QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, OnTheArrow()); }
    static void Release() { QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {}, OnTheArrow()); }

    // The first change, which the first repeat tick makes, keeps the loop busy; then busy runs.
    void WhenTheFirstTickStepsKeepTheLoopBusy(const std::function<void()>& busy) {
        QObject::connect(Form1->SpinEdit3, &TSpinEdit::OnChange, Form1, [this, busy] {
            if (!std::exchange(busied_, true))
                busy();
        });
    }

    // No step comes after the release, however long the arrow's periods run on.
    void ExpectTheRepeatEnded() {
        EXPECT_FALSE(Arrow()->RepeatTimer()->IsActive());
        EXPECT_FALSE(Arrow()->IsDown());
        const int changesAtRelease = changes;
        const int ticksAtRelease = ticks;
        QTest::qWait(5 * TRepeatTimer::RepeatInterval.count());
        EXPECT_EQ(changes, changesAtRelease);
        EXPECT_EQ(ticks, ticksAtRelease);
        EXPECT_EQ(Form1->SpinEdit3->Value(), 1 + changes);
        ExpectDiscFollowsTheFields();
    }

    int ticks = 0;

private:
    bool busied_ = false;
};

TEST_F(BusyLoopTest, ABusyLoopGetsOneStepPerTickAndNoBurstOfTheMissedOnes) {
    int ticksInTheFirstPassAfter = -1;
    WhenTheFirstTickStepsKeepTheLoopBusy([&] {
        QThread::msleep(kBusyMilliseconds);
        const int before = ticks;
        QCoreApplication::processEvents();
        ticksInTheFirstPassAfter = ticks - before;
    });
    Press();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, kGenerousMilliseconds));
    Release();
    EXPECT_LE(ticksInTheFirstPassAfter, 1);
    EXPECT_EQ(changes, ticks + 1);  // one step per tick, and the release's own
    ExpectTheRepeatEnded();
}

TEST_F(BusyLoopTest, AReleaseThatWaitsOutABusyLoopEndsTheRepeat) {
    WhenTheFirstTickStepsKeepTheLoopBusy([] {
        QTimer::singleShot(0, Form1, [] { Release(); });
        QThread::msleep(kBusyMilliseconds);
    });
    Press();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Arrow()->IsDown(); }, kGenerousMilliseconds));
    // The first tick, at most one overdue tick beside the release, and the release's step.
    EXPECT_LE(ticks, 2);
    EXPECT_EQ(changes, ticks + 1);
    ExpectTheRepeatEnded();
}

}  // namespace
