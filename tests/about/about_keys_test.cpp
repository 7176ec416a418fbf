/*
 * Drives the About dialog through a table of keys and clicks, each in a modal run of its own
 * opened by ShowAboutWhile. It checks which actions end the dialog, that the rest leave the focus
 * on Ok, that each opening looks like the first and that no popup opens. It also checks that every
 * run ends with mrCancel, that the main window gets back enabled and active, and that nothing
 * beeps. Further tests check that the title bar answers no clicks and that the frame's size is
 * fixed.
 */
#include <string>
#include <vector>

#include "about_fixture.h"
#include "title_bar_button.h"
#include "window_frame.h"

namespace {

// Act receives the dialog's window; Closes tells whether Act alone ends the modal loop.
struct TUserAction {
    std::string Name;
    std::function<void(QWindow*)> Act;
    bool Closes;
};

// Captures key and modifiers by value, so the action outlives this call.
auto Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return [key, modifiers](QWindow* window) { QTest::keyClick(window, key, modifiers); };
}

// Sends the character itself with no modifier, so 'O' reaches the dialog as an upper-case letter
// without Shift, as Caps Lock gives it.
auto Typed(char character) {
    return [character](QWindow* window) { QTest::keyClick(window, character); };
}

// The button's centre mapped into the dialog's coordinates, where events sent to its window land.
void ClickOk(QWindow* window) {
    QTest::mouseClick(window, Qt::LeftButton, {}, Fapropos->Button1->mapTo(Fapropos, Fapropos->Button1->rect().center()));
}

const std::vector<TUserAction> Actions = {
    {"Enter", Key(Qt::Key_Return), true},
    {"keypad Enter", Key(Qt::Key_Enter, Qt::KeypadModifier), true},
    {"Shift+Enter", Key(Qt::Key_Return, Qt::ShiftModifier), false},
    {"Ctrl+Enter", Key(Qt::Key_Return, Qt::ControlModifier), false},
    {"Alt+Enter", Key(Qt::Key_Return, Qt::AltModifier), false},
    {"Space pressed, not yet released", [](QWindow* window) { QTest::keyPress(window, Qt::Key_Space); }, false},
    {"Space pressed and released", Key(Qt::Key_Space), true},
    {"o", Typed('o'), true},
    {"O with Shift", Key(Qt::Key_O, Qt::ShiftModifier), true},
    {"O with Caps Lock", Typed('O'), true},
    {"Alt+o", Key(Qt::Key_O, Qt::AltModifier), true},
    {"Alt+Shift+O", Key(Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier), true},
    {"Ctrl+O", Key(Qt::Key_O, Qt::ControlModifier), false},
    {"another letter", Typed('x'), false},
    {"Esc", Key(Qt::Key_Escape), false},
    {"Tab", Key(Qt::Key_Tab), false},
    {"Shift+Tab", Key(Qt::Key_Backtab, Qt::ShiftModifier), false},
    {"Left", Key(Qt::Key_Left), false},
    {"Right", Key(Qt::Key_Right), false},
    {"Up", Key(Qt::Key_Up), false},
    {"Down", Key(Qt::Key_Down), false},
    {"Alt+Space", Key(Qt::Key_Space, Qt::AltModifier), false},
    {"mouse click on Ok", ClickOk, true},
    {"mouse pressed on Ok, released outside",
     [](QWindow* window) {
         // Pressed inside the button and released 30 pixels to its left, outside it; a push button
         // clicks only on a release over itself.
         QTest::mousePress(window, Qt::LeftButton, {}, Fapropos->Button1->mapTo(Fapropos, QPoint(10, 10)));
         QTest::mouseRelease(window, Qt::LeftButton, {}, Fapropos->Button1->mapTo(Fapropos, QPoint(-30, 10)));
     },
     false},
    {"Alt+F4", Key(Qt::Key_F4, Qt::AltModifier), true},
    {"the window's close request", [](QWindow* window) { window->close(); }, true},
};

// Each opening also shows the dialog as the first did, whatever was done at the one before.
TEST_F(AboutTest, EachKeyAndClickClosesTheDialogOrLeavesItUpWithTheFocusOnOk) {
    // Stays null until the first opening fills it; every later grab must match it.
    QImage firstLook;
    for (const TUserAction& action : Actions) {
        SCOPED_TRACE(action.Name);
        bool closed = false;
        bool focusOnOk = false;
        bool popupOpened = false;
        QImage look;
        const TModalResult result = ShowAboutWhile([&] {
            look = GrabbedImage(*Fapropos);
            // Each action goes to the dialog's window, as a user's input would.
            action.Act(DialogWindow());
            // Lets the action's posted events arrive before its effect is read.
            QCoreApplication::processEvents();
            // Judged by the modal result, not by visibility: the dialog is still shown until its
            // loop returns.
            closed = Fapropos->ModalResult() != mrNone;
            focusOnOk = Fapropos->focusWidget() == Fapropos->Button1 && Fapropos->Button1->hasFocus();
            popupOpened = QApplication::activePopupWidget() != nullptr;
            // An action that left the dialog up is followed by Close, so every run ends and
            // returns.
            if (!closed)
                Fapropos->Close();
        });
        if (firstLook.isNull())
            firstLook = look;
        EXPECT_EQ(look, firstLook);
        EXPECT_EQ(closed, action.Closes);
        // mrCancel for every action, those that end the dialog included.
        EXPECT_EQ(result, mrCancel);
        EXPECT_FALSE(Fapropos->isVisible());
        EXPECT_FALSE(popupOpened);
        if (!action.Closes) {
            EXPECT_TRUE(focusOnOk);
        }
        EXPECT_TRUE(Form1->isEnabled());
        // Activation passes back to the main window asynchronously, so it is polled.
        EXPECT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
        EXPECT_FALSE(App().Terminated());
    }
    // One count over all actions.
    EXPECT_EQ(Beeps(), 0);
}

// The handler closes the program's one dialog, whichever instance's button was clicked.
TEST_F(AboutTest, AnyInstancesOkClosesTheProgramsDialog) {
    // Never shown; its Ok must still end the program's shown dialog.
    TFapropos other(nullptr);
    EXPECT_EQ(ShowAboutWhile([&] { other.Button1->Click(); }), mrCancel);
}

TEST_F(AboutTest, TitleBarOffersNoButtonsAndNoSystemMenu) {
    // Each starts at the failing value, so a run whose body never executed fails the test.
    bool anyButton = true;
    bool popupOpened = true;
    bool stillUp = false;
    ShowAboutWhile([&] {
        anyButton = false;
        for (const TTitleBarButton* button : Fapropos->findChildren<TTitleBarButton*>())
            anyButton = anyButton || button->isVisible();
        const QPoint onBar = Fapropos->Frame().TitleBarRect().center();
        const QPoint onRight = Fapropos->Frame().TitleBarRect().topRight() + QPoint(-8, 8);
        // A right click and a double-click on the bar, clicks near its two ends and Alt+Space
        // together try the system menu, the title-bar buttons and maximising.
        QTest::mouseClick(DialogWindow(), Qt::RightButton, {}, onBar);
        QTest::mouseClick(DialogWindow(), Qt::LeftButton, {}, Fapropos->Frame().TitleBarRect().topLeft() + QPoint(8, 8));
        QTest::mouseClick(DialogWindow(), Qt::LeftButton, {}, onRight);
        QTest::mouseDClick(DialogWindow(), Qt::LeftButton, {}, onBar);
        QTest::keyClick(DialogWindow(), Qt::Key_Space, Qt::AltModifier);
        QCoreApplication::processEvents();
        popupOpened = QApplication::activePopupWidget() != nullptr;
        stillUp = Fapropos->isVisible() && Fapropos->ModalResult() == mrNone && !Fapropos->isMaximized() &&
                  !Fapropos->isMinimized();
        Fapropos->Close();
    });
    EXPECT_FALSE(anyButton);
    EXPECT_FALSE(popupOpened);
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(Fapropos->Frame().TitleBarState().Icon.isNull());
}

TEST_F(AboutTest, TheFrameCannotBeResized) {
    // The fixed outer size: 298 + 6 by 227 + 25, that is 304 by 252.
    const QSize outer(298 + 6, 227 + 25);
    QSize afterDrag;
    ShowAboutWhile([&] {
        // The bottom-right corner, the right edge, the bottom edge and the top-left corner, each
        // dragged 30 pixels down and right.
        for (const QPoint& grip : {QPoint(outer.width() - 1, outer.height() - 1), QPoint(outer.width() - 1, 100),
                                   QPoint(150, outer.height() - 1), QPoint(0, 0)}) {
            QTest::mousePress(DialogWindow(), Qt::LeftButton, {}, grip);
            QTest::mouseMove(DialogWindow(), grip + QPoint(30, 30));
            QTest::mouseRelease(DialogWindow(), Qt::LeftButton, {}, grip + QPoint(30, 30));
        }
        afterDrag = Fapropos->size();
        Fapropos->Close();
    });
    EXPECT_EQ(afterDrag, outer);
    EXPECT_EQ(Fapropos->minimumSize(), outer);
    EXPECT_EQ(Fapropos->maximumSize(), outer);
}

}  // namespace
