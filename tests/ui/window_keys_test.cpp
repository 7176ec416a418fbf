// The main window's focus, its About button and its closing, by keyboard and mouse.
#include <QTimer>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "title_bar_button.h"
#include "window_frame.h"

namespace {

// A named user action, so a table of them can run each one under SCOPED_TRACE and a failure
// reports which way of acting it was.
struct TUserAction {
    std::string name;
    std::function<void()> act;
};

TUserAction KeyAction(const std::string& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key click goes to Form1's native window handle rather than to a widget, so it enters
    // through the window's own event path and reaches whichever widget has the focus; the
    // modifiers default to none.
    return {name, [key, modifiers] { QTest::keyClick(Form1->windowHandle(), key, modifiers); }};
}

// Where a click on the main window lands for a widget inside it.
QPoint CentreInWindow(const QWidget* widget) {
    // The widget must sit inside Form1 for mapTo to apply. For example, a widget 10 by 6 whose
    // top-left is at (40, 20) in Form1 gives (44, 22), because QRect::center works from the
    // inclusive right and bottom edges and rounds down.
    return widget->mapTo(Form1, widget->rect().center());
}

// The target is passed as a function and called only when the action runs, so the widget is looked
// up in the window that exists at that moment, not in the one that existed when the table was
// built.
TUserAction ClickAction(const std::string& name, const std::function<QWidget*()>& target) {
    return {name, [target] { QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, CentreInWindow(target())); }};
}

TTitleBarButton* CloseButton() {
    // Returns the first title-bar button of the Close kind among all of Form1's descendants, or
    // null when there is none.
    for (TTitleBarButton* button : Form1->findChildren<TTitleBarButton*>())
        if (button->Kind() == TTitleBarButtonKind::Close)
            return button;
    return nullptr;
}

TEST_F(MainWindowTest, TheFocusStartsOnTheAboutButtonAndTabWalksTheFields) {
    // This is the expected Tab cycle after the About button: the text parts of the three spin
    // edits, then Bpropos again, so the cycle has four stops.
    const QList<QWidget*> forward = {Form1->SpinEdit1->Field(), Form1->SpinEdit2->Field(),
                                     Form1->SpinEdit3->Field(), Form1->Bpropos};
    EXPECT_EQ(QApplication::focusWidget(), Form1->Bpropos);
    // Two rounds prove that the order wraps from Bpropos back to the first field instead of
    // stopping; the round number tags any failure.
    for (int round = 0; round < 2; ++round) {
        for (QWidget* expected : forward) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected) << round;
        }
    }
    // Backtab walks the same cycle in reverse starting from Bpropos. i runs 2, 1, 0, -1, and
    // adding the size before the modulo turns -1 into 3, so the expected stops are SpinEdit3's
    // field, SpinEdit2's, SpinEdit1's, then Bpropos.
    for (int i = static_cast<int>(forward.size()) - 2; i >= -1; --i) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), forward[(i + forward.size()) % forward.size()]);
    }
    // Moving the focus alone must leave the fixture's changes counter at zero and must not beep.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(MainWindowTest, TheFocusComesBackToItsFieldWhenTheWindowIsActivatedAgain) {
    ClickInto(Form1->SpinEdit2);
    // A second top-level window takes activation away from Form1. Each WaitFor makes sure the
    // switch has really happened before anything is checked, because activation goes through the
    // window system and does not finish inside the call.
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitFor([] { return !Form1->isActiveWindow(); }));
    Form1->Activate();
    ASSERT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
    // The focus returns to the field that last held it, not to the default About button. The Up
    // key then shows that this restored focus really takes input.
    EXPECT_EQ(QApplication::focusWidget(), Form1->SpinEdit2->Field());
    Key(Qt::Key_Up);
    EXPECT_EQ(Form1->SpinEdit2->Text(), "2");
    ExpectDiscFollowsTheFields();
}

// A fixture for tests that open the About dialog from Form1 and need it closed again with no one
// at the keyboard.
class AboutButtonTest : public MainWindowTest {
protected:
    // Runs action; when it opens the About dialog, closes it again from inside its loop once
    // it is up and active, and reports that it was. A dialog that stays up after a generous
    // while is ended, so that a fault fails rather than hangs.
    bool OpensTheAboutDialog(const std::function<void()>& action) {
        bool wasUp = false;
        QTimer closer;
        // Because the action blocks inside the dialog's modal loop, this 10 ms poll runs inside
        // that loop. It waits until Fapropos is both visible and active, and checks that Form1 is
        // disabled for as long as the dialog is up.
        QObject::connect(&closer, &QTimer::timeout, Fapropos, [&wasUp] {
            if (!Fapropos->isVisible() || !Fapropos->isActiveWindow())
                return;
            wasUp = true;
            EXPECT_FALSE(Form1->isEnabled());
            Fapropos->Close();
        });
        closer.start(10);
        // Both timers are locals, so they stop when the method returns. The closer's lambda holds
        // wasUp by reference, which stays valid because the closer never outlives it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, Fapropos, [] { Fapropos->SetModalResult(mrCancel); });
        guard.start(5000);
        // When the action opens the dialog modally, this call returns only once the dialog has
        // ended. When the action does not open it, the call returns at once and wasUp stays false.
        action();
        return wasUp;
    }
};

TEST_F(AboutButtonTest, EnterSpaceTheAcceleratorOrAClickOpenTheAboutDialog) {
    // Six ways to press the About button; a bare A counts too while the focus is on the button
    // itself.
    const std::vector<TUserAction> ways = {
        KeyAction("Enter", Qt::Key_Return),
        KeyAction("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier),
        KeyAction("Space", Qt::Key_Space),
        KeyAction("Alt+A", Qt::Key_A, Qt::AltModifier),
        KeyAction("A", Qt::Key_A),
        ClickAction("click", [] { return Form1->Bpropos; }),
    };
    for (const TUserAction& way : ways) {
        SCOPED_TRACE(way.name);
        // Every way must begin with the focus on Bpropos. The ASSERT stops the loop if an earlier
        // way left the focus somewhere else.
        ASSERT_EQ(QApplication::focusWidget(), Form1->Bpropos);
        EXPECT_TRUE(OpensTheAboutDialog(way.act));
        EXPECT_FALSE(Fapropos->isVisible());
        EXPECT_TRUE(Form1->isEnabled());
        // After each way the dialog must be gone, Form1 enabled and active again, and the program
        // still running.
        EXPECT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
        EXPECT_FALSE(App().Terminated());
    }
    EXPECT_EQ(changes, 0);
}

// A tap's release waits while the press moves the focus from a month of 0, which brings it to
// 1 and runs the change handler; the handler handles the release, and the button still opens
// the dialog.
TEST_F(AboutButtonTest, ATapWhileAZeroWaitsForItsBoundOpensTheAboutDialog) {
    ShowDate(2031, 10, 5);
    // Two Tabs bring the focus from Bpropos to SpinEdit2's field, Home moves the cursor to the
    // start, and Delete removes the first digit of "10", which leaves "0".
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Delete})
        Key(key);
    ASSERT_EQ(Form1->SpinEdit2->Text(), "0");
    EXPECT_TRUE(OpensTheAboutDialog([] { Tap(Form1->Bpropos); }));
    EXPECT_EQ(Form1->SpinEdit2->Text(), "1");
    // No mouse grab may be left behind by a release that was handled during the focus change.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    ExpectDiscFollowsTheFields();
}

TEST_F(AboutButtonTest, WhileTheDialogIsUpTheMainWindowTakesNoInput) {
    EXPECT_TRUE(OpensTheAboutDialog([] {
        // The queued clicks run inside the dialog's modal loop, because Click blocks until the
        // dialog ends. An up-arrow click, a Tab and an Alt+F4 aimed at Form1 must all be ignored.
        QTimer::singleShot(0, Form1, [] {
            TSpinButton* up = Form1->SpinEdit3->UpButton();
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, CentreInWindow(up));
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);
            QTest::keyClick(Form1->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        });
        Form1->Bpropos->Click();
    }));
    // SpinEdit3 still reads 21, so the click on its up arrow did not step it.
    EXPECT_EQ(Form1->SpinEdit3->Text(), "21");
    ASSERT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
    // The focus is back on Bpropos, which shows that the Tab sent during the dialog did not move
    // it.
    EXPECT_EQ(QApplication::focusWidget(), Form1->Bpropos);
    EXPECT_FALSE(App().Terminated());
    EXPECT_EQ(changes, 0);
}

// Records whether its object got a paint event.
class PaintSpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Once a paint arrives, painted stays true. Returning false lets every event through, so
        // the painting itself still happens.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

TEST_F(AboutButtonTest, WhileTheDialogIsUpTheMainWindowStillRepaintsAndShowsInactive) {
    PaintSpy spy;
    bool repainted = false;
    QColor barEnd;
    EXPECT_TRUE(OpensTheAboutDialog([&] {
        QTimer::singleShot(0, Form1, [&] {
            // This runs inside the modal loop. WaitFor processes events, so the update requested
            // on the disabled Form1 can still be delivered and painted while Fapropos is active.
            WaitFor([] { return Fapropos->isActiveWindow(); });
            Form1->ClientArea()->installEventFilter(&spy);
            Form1->ClientArea()->update();
            repainted = WaitFor([&] { return spy.painted; });
            const QRect bar = Form1->Frame().TitleBarRect();
            // Form1 is grabbed to an image, and the pixel at the title bar's right end on its top
            // row is read.
            barEnd = Form1->grab().toImage().pixelColor(bar.right(), bar.top());
        });
        Form1->Bpropos->Click();
    }));
    EXPECT_TRUE(repainted);
    // The test expects the colour (128, 128, 128) at the end of the title bar while the dialog is
    // active.
    EXPECT_EQ(barEnd, QColor(128, 128, 128));
}

TEST_F(AboutButtonTest, AltAOpensTheDialogFromAField) {
    ClickInto(Form1->SpinEdit2);
    // From a spin field, Alt+A still opens the dialog, and it does so without a beep.
    EXPECT_TRUE(OpensTheAboutDialog([] { Key(Qt::Key_A, Qt::AltModifier); }));
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(AboutButtonTest, KeysOnAFieldDoNotOpenTheDialog) {
    ClickInto(Form1->SpinEdit2);
    // In a field, Return, Space and a bare A are taken by the field and do not open the dialog;
    // each one beeps once, which makes three in all.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        EXPECT_FALSE(OpensTheAboutDialog([key] { Key(key); })) << key;
    EXPECT_EQ(Beeps(), 3);
}

TEST_F(MainWindowTest, EveryWayOfClosingTheMainWindowEndsTheProgram) {
    // Six ways of closing, each of which must end the program.
    const std::vector<TUserAction> ways = {
        {"Close", [] { Form1->Close(); }},
        KeyAction("Alt+F4", Qt::Key_F4, Qt::AltModifier),
        ClickAction("close button", [] { return CloseButton(); }),
        {"Alt+F4 in a field", [] {
             ClickInto(Form1->SpinEdit1);
             Key(Qt::Key_F4, Qt::AltModifier);
         }},
        {"window system request", [] { Form1->windowHandle()->close(); }},
        {"Fermer in the system menu", [] {
             // Alt+Space opens the system menu as a popup. Once it is up, the entry whose text
             // starts with "&Fermer" is triggered; startsWith lets a shortcut text follow it.
             Key(Qt::Key_Space, Qt::AltModifier);
             ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
             QWidget* menu = QApplication::activePopupWidget();
             for (QAction* action : menu->actions())
                 if (action->text().startsWith(QStringLiteral("&Fermer")))
                     action->trigger();
         }},
    };
    for (const TUserAction& way : ways) {
        SCOPED_TRACE(way.name);
        // Stop and Start give each way a freshly running window, because the way before it has
        // already closed the last one.
        Stop();
        Start(kToday);
        way.act();
        EXPECT_TRUE(App().Terminated());
        EXPECT_FALSE(Form1->isVisible());
    }
}

TEST_F(MainWindowTest, RunReturnsOnceTheMainWindowIsClosed) {
    bool timedOut = false;
    // The queued Alt+F4 runs only once Run's loop is turning. The guard ends the program after 5
    // s, so a Run that never returns fails through timedOut instead of hanging.
    QTimer::singleShot(0, Form1, [] { Key(Qt::Key_F4, Qt::AltModifier); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &App(), [&] {
        timedOut = true;
        App().Terminate();
    });
    guard.start(5000);
    App().Run();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(App().Terminated());
}

}  // namespace
