// The three date fields of the main window as a user works them, and the moon that follows.
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "repeat_timer.h"

namespace {

// The values 0, 1 and 2 index DateFields() through FieldOf, and they also index the texts list in
// TypingBeepsAndChangesNothing, so the order must stay year, month, day.
enum class TField { Year, Month, Day };

TSpinEdit* FieldOf(TField field) {
    return DateFields()[static_cast<int>(field)];
}

struct TStepWay {
    std::string name;
    std::function<void(TSpinEdit*, TSpinDirection)> step;
};

// The list is built once, on the first call. Every step case runs under each way, so a step by key
// and a step by button must agree.
const std::vector<TStepWay>& StepWays() {
    static const std::vector<TStepWay> ways = {
        {"arrow key",
         [](TSpinEdit* field, TSpinDirection direction) {
             // The click gives the field focus. The key is then sent to the window, and Qt
             // delivers it to the focused widget.
             QTest::mouseClick(field->Field(), Qt::LeftButton, {}, field->Field()->rect().center());
             QTest::keyClick(Form1->windowHandle(), direction == TSpinDirection::Up ? Qt::Key_Up : Qt::Key_Down);
         }},
        {"arrow button",
         [](TSpinEdit* field, TSpinDirection direction) {
             TSpinButton* button = direction == TSpinDirection::Up ? field->UpButton() : field->DownButton();
             QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
         }},
    };
    return ways;
}

// This is a way for the focus to leave a field, named for the trace.
struct TUserLeaving {
    std::string name;
    std::function<void()> leave;
};

struct TStepCase {
    std::string name;
    TDateParts start;
    TField field;
    TSpinDirection direction;
    QString text;          // the field's text after the step
    TDateParts selected;   // the date the moon is drawn for after it
};

TEST_F(MainWindowTest, StepsStopAtTheBoundsAndWrapTheYearIntoSixteenBits) {
    using enum TSpinDirection;
    // At a bound, the field keeps its text and the date stays the same. The year is the exception:
    // its text goes past the range, to -1 or 65536, while the date takes the value wrapped into
    // sixteen bits, 65535 or 0. Stepping the month from March 31 into February keeps day 31.
    const TStepCase cases[] = {
        {"month 12 up", DateOf(2000, 12, 15), TField::Month, Up, "12", DateOf(2000, 12, 15)},
        {"month 1 down", DateOf(2000, 1, 15), TField::Month, Down, "1", DateOf(2000, 1, 15)},
        {"day 31 up", DateOf(2000, 5, 31), TField::Day, Up, "31", DateOf(2000, 5, 31)},
        {"day 1 down", DateOf(2000, 5, 1), TField::Day, Down, "1", DateOf(2000, 5, 1)},
        {"year 0 down", DateOf(0, 6, 15), TField::Year, Down, "-1", DateOf(65535, 6, 15)},
        {"year 65535 up", DateOf(65535, 6, 15), TField::Year, Up, "65536", DateOf(0, 6, 15)},
        {"day 31 into February", DateOf(2001, 3, 31), TField::Month, Down, "2", DateOf(2001, 2, 31)},
        {"an ordinary day", DateOf(2000, 1, 21), TField::Day, Up, "22", DateOf(2000, 1, 22)},
    };
    for (const TStepWay& way : StepWays()) {
        for (const TStepCase& c : cases) {
            SCOPED_TRACE(way.name + ": " + c.name);
            ShowDate(c.start.Year, c.start.Month, c.start.Day);
            const int leftBefore = Form1->Shape2->Left();
            // The date drawn changes only when the expected date differs from the start.
            // TDateParts is compared here with == only.
            const bool moves = !(c.selected == c.start);
            way.step(FieldOf(c.field), c.direction);
            EXPECT_EQ(FieldOf(c.field)->Text(), c.text);
            EXPECT_EQ(SelectedDate, c.selected);
            // A real change runs the handler exactly once; a step at a bound runs it not at all,
            // and the shadow keeps its left.
            EXPECT_EQ(changes, moves ? 1 : 0);
            EXPECT_EQ(Form1->Shape2->Left(), moves ? ShadowLeftFor(c.selected) : leftBefore);
            // No step beeps, not even a step refused at a bound.
            EXPECT_EQ(Beeps(), 0);
        }
    }
}

// 2001 is not a leap year, so February has 28 days and day 31 runs 3 days past it, to March 3. The
// fixed 41 and ShadowLeftFor(March 3) both pin the shadow there.
TEST_F(MainWindowTest, ADayBeyondItsMonthIsDrawnAsTheDaysAfterIt) {
    ShowDate(2001, 3, 31);
    TSpinButton* down = FieldOf(TField::Month)->DownButton();
    QTest::mouseClick(down, Qt::LeftButton, {}, down->rect().center());
    EXPECT_EQ(SelectedDate, DateOf(2001, 2, 31));
    EXPECT_EQ(Form1->Shape2->Left(), 41);
    EXPECT_EQ(Form1->Shape2->Left(), ShadowLeftFor(DateOf(2001, 3, 3)));
}

TEST_F(MainWindowTest, TypingBeepsAndChangesNothing) {
    ShowDate(2000, 10, 21);
    const QStringList texts = {"2000", "10", "21"};
    // The refused keys cover digits, a letter, both signs, space, Backspace and Return. Each must
    // beep once and leave the text as it was.
    const Qt::Key refused[] = {Qt::Key_5, Qt::Key_0, Qt::Key_A, Qt::Key_Minus, Qt::Key_Plus,
                               Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return};
    for (const TField field : {TField::Year, TField::Month, TField::Day}) {
        ClickInto(FieldOf(field));
        for (const Qt::Key key : refused) {
            SCOPED_TRACE(key);
            const int beepsBefore = Beeps();
            // End puts the cursor after the last digit before each key, so Backspace has a
            // character it could delete.
            QTest::keyClick(Form1->windowHandle(), Qt::Key_End);
            Key(key);
            EXPECT_EQ(Beeps(), beepsBefore + 1);
        }
        EXPECT_EQ(FieldOf(field)->Text(), texts[static_cast<int>(field)]);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SelectedDate, DateOf(2000, 10, 21));
}

TEST_F(MainWindowTest, PastingChangesNothing) {
    ShowDate(2000, 10, 21);
    // The clipboard holds a single digit, text that a field could take if a paste went through.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    for (const TField field : {TField::Year, TField::Month, TField::Day}) {
        ClickInto(FieldOf(field));
        // Both paste shortcuts are tried, and then a paste over the whole text after Ctrl+A
        // selects it.
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(Form1->SpinEdit1->Text(), "2000");
    EXPECT_EQ(Form1->SpinEdit2->Text(), "10");
    EXPECT_EQ(Form1->SpinEdit3->Text(), "21");
    EXPECT_EQ(changes, 0);
}

// The wheel over a field steps it as the arrow keys do and runs the handler at once; over the
// moon, the About button or the frames it does nothing.
TEST_F(MainWindowTest, TheWheelStepsTheFieldUnderThePointerAndNothingElse) {
    ShowDate(2031, 12, 5);
    // One notch (120) up over the year's edit turns 2031 into 2032.
    TurnWheel(Form1->SpinEdit1->Field(), 120);
    EXPECT_EQ(SelectedDate, DateOf(2032, 12, 5));
    // Two notches down over the day's down arrow, not over its edit, still step the day: 5 becomes
    // 3, with two changes.
    TurnWheel(Form1->SpinEdit3->DownButton(), -240);
    EXPECT_EQ(SelectedDate, DateOf(2032, 12, 3));
    // The month is already at its bound of 12, so this turn changes nothing. The count of 3 is one
    // year step and two day steps.
    TurnWheel(Form1->SpinEdit2->Field(), 120);
    EXPECT_EQ(changes, 3);
    ExpectDiscFollowsTheFields();
    // These points are in the client area's coordinates and are mapped into the window below. The
    // group box points sit 4 pixels inside their corners, on the frame rather than on the field.
    const QPoint elsewhere[] = {
        Form1->Shape1->geometry().center(),
        Form1->Bpropos->geometry().center(),
        Form1->GroupBox1->geometry().topLeft() + QPoint(4, 4),
        Form1->GroupBox3->geometry().bottomRight() - QPoint(4, 4),
        Form1->Shape4->geometry().center(),
    };
    for (const QPoint& at : elsewhere) {
        // Turning the wheel either way over any of these points must leave the change count, the
        // date and the beep count unchanged.
        for (const int angle : {120, -120}) {
            SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()));
            TurnWheel(Form1, Form1->ClientArea()->mapTo(Form1, at), angle);
        }
    }
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(SelectedDate, DateOf(2032, 12, 3));
}

// Undo and redo are the field's own edit's: each change they make runs the handler, and a 0
// they bring back is brought into range when the focus leaves.
TEST_F(MainWindowTest, UndoAndRedoBringADeleteBackAndTakeItAgainAndTheDiscFollows) {
    ShowDate(2031, 10, 5);
    ClickInto(Form1->SpinEdit2);
    // Home and then Delete remove the leading 1 of "10", leaving "0".
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    // Undo brings "10" back, which counts as one change.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form1->SpinEdit2->Text(), "10");
    EXPECT_EQ(SelectedDate, DateOf(2031, 10, 5));
    ExpectDiscFollowsTheFields();
    // Redo deletes the 1 again. The month 0 is drawn as it stands until the focus leaves.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Form1->SpinEdit2->Text(), "0");
    EXPECT_EQ(SelectedDate, DateOf(2031, 0, 5));
    ExpectDiscFollowsTheFields();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Form1->SpinEdit2->Text(), "1");
    // The four changes are the delete, the undo, the redo and the 0 raised to 1 on Tab.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Beeps(), 0);
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, TheTextCanBeSelectedCopiedAndCutShortWithDeleteButNotCut) {
    ShowDate(2000, 10, 21);
    ClickInto(Form1->SpinEdit1);
    Key(Qt::Key_Home);
    // Home and then Shift+End select all four digits.
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2000");
    // Overwriting the clipboard makes a cut visible: Ctrl+X or Shift+Delete would replace the "x".
    QApplication::clipboard()->setText(QStringLiteral("x"));
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "x");
    EXPECT_EQ(Form1->SpinEdit1->Text(), "2000");
    EXPECT_EQ(changes, 0);
    Key(Qt::Key_End);
    // Two Shift+Left presses from the end select "00". Delete removes them, leaving year 20 after
    // one change.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Form1->SpinEdit1->Text(), "20");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SelectedDate, DateOf(20, 10, 21));
    ExpectDiscFollowsTheFields();
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(MainWindowTest, AFieldEmptiedWithDeleteCountsAsItsMinimumAndStaysEmpty) {
    const struct {
        TField field;
        TDateParts selected;
    } cases[] = {
        {TField::Year, DateOf(0, 10, 21)},
        {TField::Month, DateOf(2000, 1, 21)},
        {TField::Day, DateOf(2000, 10, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        ShowDate(2000, 10, 21);
        TSpinEdit* field = FieldOf(c.field);
        // The length is taken before deleting, because the text shrinks with each key. "2000"
        // takes four deletes and four changes; "10" and "21" take two each.
        const int length = static_cast<int>(field->Text().size());
        ClickInto(field);
        Key(Qt::Key_Home);
        for (int i = 0; i < length; ++i)
            Key(Qt::Key_Delete);
        // An empty field counts as its minimum: year 0, month 1 or day 1. Leaving it then neither
        // fills in the text nor runs the handler again.
        EXPECT_EQ(field->Text(), "");
        EXPECT_EQ(changes, length);
        EXPECT_EQ(SelectedDate, c.selected);
        ExpectDiscFollowsTheFields();
        Key(Qt::Key_Tab);
        EXPECT_FALSE(field->Field()->hasFocus());
        EXPECT_EQ(field->Text(), "");
        EXPECT_EQ(changes, length);
        EXPECT_EQ(Beeps(), 0);
    }
}

// Deleting the first digit of 10 or 30 leaves 0, which is out of range for a month or a day. The 0
// is drawn while editing and becomes 1 once the focus leaves.
TEST_F(MainWindowTest, AZeroLeftByDeleteIsDrawnUntilTheFocusLeavesThenBecomesOne) {
    const struct {
        TField field;
        TDateParts start;
        TDateParts whileEditing;
        TDateParts afterLeaving;
    } cases[] = {
        {TField::Month, DateOf(2000, 10, 21), DateOf(2000, 0, 21), DateOf(2000, 1, 21)},
        {TField::Day, DateOf(2000, 10, 30), DateOf(2000, 10, 0), DateOf(2000, 10, 1)},
    };
    // Tab, Shift+Tab and a click into another field each take the focus out of the field.
    const std::vector<TUserLeaving> leavings = {
        {"Tab", [] { Key(Qt::Key_Tab); }},
        {"Shift+Tab", [] { Key(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"click into the year", [] { ClickInto(Form1->SpinEdit1); }},
    };
    for (const TUserLeaving& leaving : leavings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(leaving.name + " " + std::to_string(static_cast<int>(c.field)));
            ShowDate(c.start.Year, c.start.Month, c.start.Day);
            TSpinEdit* field = FieldOf(c.field);
            ClickInto(field);
            Key(Qt::Key_Home);
            Key(Qt::Key_Delete);
            EXPECT_EQ(field->Text(), "0");
            EXPECT_EQ(SelectedDate, c.whileEditing);
            EXPECT_EQ(Form1->Shape2->Left(), ShadowLeftFor(c.whileEditing));
            EXPECT_EQ(changes, 1);
            leaving.leave();
            EXPECT_FALSE(field->Field()->hasFocus());
            EXPECT_EQ(field->Text(), "1");
            EXPECT_EQ(SelectedDate, c.afterLeaving);
            // The second change is the 0 raised to 1 as the focus leaves.
            EXPECT_EQ(changes, 2);
            ExpectDiscFollowsTheFields();
        }
    }
}

TEST_F(MainWindowTest, AZeroLeftByDeleteBecomesOneBeforeAnotherFieldsArrowSteps) {
    ShowDate(2000, 10, 21);
    ClickInto(Form1->SpinEdit2);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    TSpinButton* up = Form1->SpinEdit3->UpButton();
    // The click goes through the window handle, so Qt sends the press to the widget under that
    // point.
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, up->mapTo(Form1, up->rect().center()));
    // The month finishes twice, once for the delete and once for the 0 raised to 1, before the
    // day's step. That leaves month 1 and day 22.
    EXPECT_EQ(finished, (QList<QObject*>{Form1->SpinEdit2, Form1->SpinEdit2, Form1->SpinEdit3}));
    EXPECT_EQ(SelectedDate, DateOf(2000, 1, 22));
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, AQuickClickOnAnArrowStepsOnceOnRelease) {
    ShowDate(2000, 1, 10);
    TSpinButton* up = Form1->SpinEdit3->UpButton();
    // The press alone moves the focus into the arrow's field and steps nothing.
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_TRUE(Form1->SpinEdit3->Field()->hasFocus());
    EXPECT_EQ(changes, 0);
    // The step comes on the release: 10 becomes 11.
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(Form1->SpinEdit3->Text(), "11");
    EXPECT_EQ(changes, 1);
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, AHeldArrowStepsAtEachRepeatTickAndOnceMoreOnRelease) {
    for (const TSpinDirection direction : {TSpinDirection::Up, TSpinDirection::Down}) {
        SCOPED_TRACE(direction == TSpinDirection::Up ? "up" : "down");
        ShowDate(2000, 1, 10);
        const int sign = direction == TSpinDirection::Up ? 1 : -1;
        TSpinEdit* day = Form1->SpinEdit3;
        TSpinButton* arrow = direction == TSpinDirection::Up ? day->UpButton() : day->DownButton();
        // The press starts the repeat timer at its first delay. After that, each call to Elapse
        // must make exactly one step.
        QTest::mousePress(arrow, Qt::LeftButton, {}, arrow->rect().center());
        ASSERT_TRUE(arrow->RepeatTimer()->IsActive());
        EXPECT_EQ(arrow->RepeatTimer()->Interval(), TRepeatTimer::FirstDelay);
        for (int tick = 1; tick <= 3; ++tick) {
            arrow->RepeatTimer()->Elapse();
            EXPECT_EQ(day->Value(), 10 + sign * tick);
            EXPECT_EQ(changes, tick);
            ExpectDiscFollowsTheFields();
        }
        // After the ticks, the interval has switched to the repeat interval.
        EXPECT_EQ(arrow->RepeatTimer()->Interval(), TRepeatTimer::RepeatInterval);
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, arrow->rect().center());
        EXPECT_FALSE(arrow->RepeatTimer()->IsActive());
        // Three ticks and the release make four steps: the day reaches 14 going up and 6 going
        // down.
        EXPECT_EQ(day->Value(), 10 + sign * 4);
        EXPECT_EQ(changes, 4);
        ExpectDiscFollowsTheFields();
    }
}

TEST_F(MainWindowTest, AnArrowReleasedOffItDoesNotStepNorRepeatsWhileThePointerIsOff) {
    ShowDate(2000, 1, 10);
    TSpinButton* up = Form1->SpinEdit3->UpButton();
    const QPoint on = up->mapTo(Form1, up->rect().center());
    // This point is 40 pixels above the arrow's centre, off the arrow.
    const QPoint off = on + QPoint(0, -40);
    QWindow* window = Form1->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    QTest::mouseMove(window, off);
    // A tick while the pointer is off the arrow steps nothing. Back on the arrow, the next tick
    // steps once, to 11.
    up->RepeatTimer()->Elapse();
    EXPECT_EQ(changes, 0);
    QTest::mouseMove(window, on);
    up->RepeatTimer()->Elapse();
    EXPECT_EQ(changes, 1);
    QTest::mouseMove(window, off);
    // A release off the arrow adds no step, so the text stays at 11 with one change.
    QTest::mouseRelease(window, Qt::LeftButton, {}, off);
    EXPECT_EQ(Form1->SpinEdit3->Text(), "11");
    EXPECT_EQ(changes, 1);
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, ARepeatTickWaitingWhileTheHandlerRunsStepsInsideIt) {
    ShowDate(2000, 1, 10);
    TSpinButton* up = Form1->SpinEdit3->UpButton();
    QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, up->mapTo(Form1, up->rect().center()));
    // The queued Elapse waits in the event loop. The handler run by the first Elapse lets it
    // through, so two steps land before control returns here: 10 becomes 12.
    QTimer::singleShot(0, up, [up] { up->RepeatTimer()->Elapse(); });
    up->RepeatTimer()->Elapse();
    EXPECT_EQ(Form1->SpinEdit3->Text(), "12");
    EXPECT_EQ(changes, 2);
    ExpectDiscFollowsTheFields();
    QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {}, up->mapTo(Form1, up->rect().center()));
    // The release then adds its own step, to 13.
    EXPECT_EQ(Form1->SpinEdit3->Text(), "13");
    ExpectDiscFollowsTheFields();
}

// A quick click whose press and release wait together, as a touchpad tap gives, while the
// month holds a 0 out of its range: the focus moving into the arrow's field brings the 0 to 1,
// and the handler that this runs handles the waiting release. The arrow steps once, on that
// release, and nothing goes on repeating.
TEST_F(MainWindowTest, ATapOnAnArrowWhileAZeroWaitsForItsBoundStepsOnceAndStops) {
    const struct {
        const char* what;
        // A lambda with no captures converts to this function pointer, and Form1 is read only when
        // the pointer is called.
        TSpinButton* (*arrow)();
        TDateParts after;
    } cases[] = {
        {"year up", [] { return Form1->SpinEdit1->UpButton(); }, DateOf(2032, 1, 5)},
        {"day down", [] { return Form1->SpinEdit3->DownButton(); }, DateOf(2031, 1, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowDate(2031, 10, 5);
        // Starting from the About button, two Tabs and then Home and Delete must leave the month
        // at 0, which the assertion below checks.
        Form1->Bpropos->setFocus();
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Delete})
            Key(key);
        ASSERT_EQ(Form1->SpinEdit2->Text(), "0");
        TSpinButton* arrow = c.arrow();
        Tap(arrow);
        // The month has become 1, and only the tapped field stepped, once: the year from 2031 to
        // 2032, or the day from 5 to 4.
        EXPECT_EQ(SelectedDate, c.after);
        EXPECT_TRUE(arrow->parentWidget()->hasFocus());
        EXPECT_FALSE(arrow->IsDown());
        EXPECT_FALSE(arrow->RepeatTimer()->IsActive());
        ExpectDiscFollowsTheFields();
    }
}

// The change handler lets waiting events run before it computes the moon; a change waiting
// there runs the handler again inside the first run, and the last date wins.
TEST_F(MainWindowTest, AChangeWaitingWhileTheHandlerRunsEndsWithTheLatestDate) {
    ShowDate(2000, 1, 21);
    QTimer::singleShot(0, Form1, [] {
        Form1->SpinEdit2->SetValue(7);
        Form1->SpinEdit3->SetValue(16);
    });
    // The outer run for day 6 finishes last, after the nested runs for month 7 and day 16, yet the
    // date left is the nested 2000-7-16.
    Form1->SpinEdit3->SetValue(6);
    EXPECT_EQ(finished, (QList<QObject*>{Form1->SpinEdit2, Form1->SpinEdit3, Form1->SpinEdit3}));
    EXPECT_EQ(SelectedDate, DateOf(2000, 7, 16));
    // A shadow left of 20 is the position the accessibility tests describe as a full moon.
    EXPECT_EQ(Form1->Shape2->Left(), 20);
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, AKeyWaitingWhileTheHandlerRunsStepsInsideIt) {
    ShowDate(2000, 1, 21);
    ClickInto(Form1->SpinEdit3);
    // The Up key is posted, not sent, so it waits in the queue until the month's handler lets
    // waiting events run.
    QCoreApplication::postEvent(Form1->SpinEdit3->Field(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    Form1->SpinEdit2->SetValue(7);
    // The day's step finishes inside the month's run, and so before it: day 21 becomes 22, in
    // month 7.
    EXPECT_EQ(finished, (QList<QObject*>{Form1->SpinEdit3, Form1->SpinEdit2}));
    EXPECT_EQ(SelectedDate, DateOf(2000, 7, 22));
    ExpectDiscFollowsTheFields();
}

TEST_F(MainWindowTest, AfterAnySequenceOfChangesTheDiscIsForTheDateShown) {
    using Action = std::function<void()>;
    // Each helper returns an action to run later, so the whole list can be built before any of it
    // happens.
    const auto click = [](TSpinButton* button) {
        return [button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); };
    };
    const auto into = [](TSpinEdit* field) { return [field] { ClickInto(field); }; };
    const auto key = [](Qt::Key k) { return [k] { Key(k); }; };
    TSpinEdit* year = Form1->SpinEdit1;
    TSpinEdit* month = Form1->SpinEdit2;
    TSpinEdit* day = Form1->SpinEdit3;
    // The actions mix arrow clicks, focus moves, keys that delete, step or leave, and a direct
    // SetValue(31). After each one, the disc must match the fields.
    const std::vector<Action> actions = {
        click(day->UpButton()),   click(day->UpButton()),    click(month->DownButton()),
        into(year),               key(Qt::Key_Down),         key(Qt::Key_Home),
        key(Qt::Key_Delete),      key(Qt::Key_Tab),          key(Qt::Key_Up),
        key(Qt::Key_Up),          key(Qt::Key_Tab),          key(Qt::Key_End),
        key(Qt::Key_Backspace),   key(Qt::Key_Left),         key(Qt::Key_Delete),
        key(Qt::Key_Tab),         click(year->DownButton()), click(year->DownButton()),
        click(month->UpButton()), [day] { day->SetValue(31); }, key(Qt::Key_Down),
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The trace names the index of the action after which the disc went wrong.
        SCOPED_TRACE(i);
        actions[i]();
        ExpectDiscFollowsTheFields();
    }
    // More than ten changes shows that the sequence really moved the date, so the checks were not
    // all made against a date that never changed.
    EXPECT_GT(changes, 10);
}

}  // namespace
