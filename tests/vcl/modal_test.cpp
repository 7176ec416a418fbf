/*
 * Tests a modal dialog shown over a main form: how it can be closed, what the wait returns, which
 * input reaches the blocked form, how activation comes back, and where the dialog reopens. The
 * fixture creates both forms through the application, shows the main form and waits for it to be
 * active. ShowDialogWhile then runs each test body inside the dialog's modal loop and returns what
 * ShowModal returned. A five-second guard ends any wait that a fault would leave hanging, so a
 * stuck dialog fails the test instead of blocking it.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "button.h"
#include "form.h"
#include "window_frame.h"
#include "window_testing.h"

namespace {

// The result the guard sets; a test that sees it knows the dialog was still up after five seconds.
constexpr TModalResult TimedOut = 99;

// A dialog with no border icons whose only control, Ok, closes it through Close rather than
// through a modal result of its own.
class TAboutDialog : public TForm {
public:
    explicit TAboutDialog(QObject* owner) : TForm(owner), Ok(new TButton(ClientArea())) {
        SetBorderStyle(bsDialog);
        SetBorderIcons({});
        SetClientWidth(298);
        SetClientHeight(227);
        SetLeft(272);
        SetTop(175);
        Ok->SetBounds(208, 192, 81, 25);
        Ok->SetCaption("&Ok");
        Ok->SetTabOrder(0);
        connect(Ok, &TControl::OnClick, this, &TForm::Close);
    }

    TButton* Ok;
};

// Counts About clicks, so a test can tell whether input reached this form while the dialog blocked
// it.
class TMainWindow : public TForm {
public:
    explicit TMainWindow(QObject* owner) : TForm(owner), About(new TButton(ClientArea())) {
        SetBorderStyle(bsSingle);
        SetBorderIcons(TBorderIcons(biSystemMenu) | biMinimize);
        SetClientWidth(353);
        SetClientHeight(116);
        SetLeft(200);
        SetTop(108);
        About->SetBounds(184, 64, 67, 41);
        About->SetCaption("&A propos...");
        connect(About, &TControl::OnClick, this, [this] { ++AboutClicks; });
    }

    TButton* About;
    int AboutClicks = 0;
};

class ModalTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(main_);
        App().CreateForm(dialog_);
        main_->show();
        // Every test starts with the main form active, so a later activation of it shows the
        // dialog handed it back.
        ASSERT_TRUE(WaitFor([this] { return main_->isActiveWindow(); }));
    }

    // Shows the dialog modally and, once it is active, runs whileUp inside its loop. A dialog
    // still up after a generous while is ended with TimedOut, so a fault fails rather than hangs.
    TModalResult ShowDialogWhile(const std::function<void()>& whileUp) {
        // A zero-delay timer fires only once ShowModal's loop is running, so whileUp runs inside
        // that loop; whileUp is held by reference, which stays valid because the timer fires
        // before ShowModal returns.
        QTimer::singleShot(0, dialog_, [this, &whileUp] {
            // The result is ignored: whileUp runs even if the dialog never becomes active, and the
            // test's own checks then fail.
            WaitFor([this] { return dialog_->isActiveWindow(); });
            whileUp();
        });
        // The guard is local, so it is destroyed on return and cannot end a later showing.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, dialog_, [this] { dialog_->SetModalResult(TimedOut); });
        guard.start(5000);
        return dialog_->ShowModal();
    }

    // Maps Ok's centre into the dialog's coordinates, which for a top-level form are also its
    // window's, as the mouse clicks on windowHandle need.
    QPoint OkCentre() const { return dialog_->Ok->mapTo(dialog_, dialog_->Ok->rect().center()); }

    TMainWindow* main_ = nullptr;
    TAboutDialog* dialog_ = nullptr;
};

struct TClosingWay {
    std::string Name;
    std::function<void(TAboutDialog&, QPoint okCentre)> Close;
};

TEST_F(ModalTest, EveryWayOfClosingReturnsCancelAndHidesTheDialog) {
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return [k, modifiers](TAboutDialog& dialog, QPoint) { QTest::keyClick(dialog.windowHandle(), k, modifiers); };
    };
    // "window system request" goes through the widget's own close, as a window system's close
    // would; "Close" goes through the form's Close.
    const std::vector<TClosingWay> ways = {
        {"mouse click on Ok", [](TAboutDialog& dialog, QPoint ok) { QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, ok); }},
        {"Enter", key(Qt::Key_Return)},
        {"keypad Enter", key(Qt::Key_Enter, Qt::KeypadModifier)},
        {"Space", key(Qt::Key_Space)},
        {"O", key(Qt::Key_O)},
        {"Shift+O", key(Qt::Key_O, Qt::ShiftModifier)},
        {"Alt+O", key(Qt::Key_O, Qt::AltModifier)},
        {"Alt+F4", key(Qt::Key_F4, Qt::AltModifier)},
        {"window system request", [](TAboutDialog& dialog, QPoint) { dialog.close(); }},
        {"Close", [](TAboutDialog& dialog, QPoint) { dialog.Close(); }},
    };
    // The same dialog is shown on every round, so each round also checks that the one before left
    // it reusable.
    for (const TClosingWay& way : ways) {
        SCOPED_TRACE(way.Name);
        const TModalResult result = ShowDialogWhile([&] { way.Close(*dialog_, OkCentre()); });
        EXPECT_EQ(result, mrCancel);
        EXPECT_FALSE(dialog_->isVisible());
        // Once the wait is over, the dialog's result must be back to mrNone, or the next showing
        // would end at once.
        EXPECT_EQ(dialog_->ModalResult(), mrNone);
        EXPECT_FALSE(App().Terminated());
    }
}

TEST_F(ModalTest, KeysThatDoNotCloseLeaveTheDialogUp) {
    bool stillUp = true;
    const TModalResult result = ShowDialogWhile([&] {
        // None of these keys closes the dialog; since Ok is its only control, Tab and Backtab must
        // leave the focus on it.
        for (const auto& [k, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_Escape, {}}, {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ControlModifier},
                 {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}}, {Qt::Key_Down, {}},
                 {Qt::Key_X, {}}}) {
            QTest::keyClick(dialog_->windowHandle(), k, modifiers);
            stillUp = stillUp && dialog_->isVisible() && dialog_->ModalResult() == mrNone &&
                      dialog_->focusWidget() == dialog_->Ok;
        }
        // Ends the wait the usual way, so the result checked below comes from Close.
        dialog_->Close();
    });
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(result, mrCancel);
}

TEST_F(ModalTest, ButtonWithAModalResultOfItsOwnEndsTheWaitWithIt) {
    // With the Close link removed, only the button's own modal result can end the wait.
    QObject::disconnect(dialog_->Ok, &TControl::OnClick, dialog_, &TForm::Close);
    dialog_->Ok->SetModalResult(mrOk);
    EXPECT_EQ(ShowDialogWhile([&] { QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, {}, OkCentre()); }), mrOk);
}

TEST_F(ModalTest, TerminatingWhileUpEndsTheWaitWithCancel) {
    EXPECT_EQ(ShowDialogWhile([&] { App().Terminate(); }), mrCancel);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ModalTest, QuitRequestWhileUpEndsTheWaitWithCancel) {
    // A quit request posted to the application must end the modal wait and mark the application
    // terminated.
    EXPECT_EQ(ShowDialogWhile([&] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }), mrCancel);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ModalTest, OtherFormsTakeNoInputWhileUpAndAreActiveAgainAfter) {
    // The focus is placed on About first, so the check at the end shows it comes back to the same
    // control.
    main_->About->setFocus();
    bool mainDisabled = false;
    bool focusOnOk = false;
    ShowDialogWhile([&] {
        mainDisabled = !main_->isEnabled();
        focusOnOk = dialog_->focusWidget() == dialog_->Ok;
        const QPoint about = main_->About->mapTo(main_, main_->About->rect().center());
        // Each of these tries a different path to About: a click through the window, a click on
        // the widget, the Alt+A accelerator, Return, Space and a title bar click; none may count.
        QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, about);
        QTest::mouseClick(main_->About, Qt::LeftButton);
        QTest::keyClick(main_->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(main_->About, Qt::Key_Return);
        QTest::keyClick(main_->About, Qt::Key_Space);
        QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, main_->Frame().TitleBarRect().topLeft() + QPoint(40, 8));
        dialog_->Close();
    });
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(focusOnOk);
    EXPECT_EQ(main_->AboutClicks, 0);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(WaitFor([this] { return main_->isActiveWindow(); }));
    EXPECT_EQ(main_->focusWidget(), main_->About);
    // Return pressed on the main form must click About once, which shows that the focus is back
    // and input is no longer blocked.
    QTest::keyClick(main_->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(main_->AboutClicks, 1);
}

// As a click into a disabled window does under a window system that activates on click.
TEST_F(ModalTest, TheDialogTakesTheActivationBackFromAFormItDisabled) {
    bool mainActivated = false;
    bool dialogActiveAgain = false;
    ShowDialogWhile([&] {
        const auto watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, dialog_, [&](QWindow* window) {
            mainActivated = mainActivated || window == main_->windowHandle();
        });
        // The blocked window says it takes no focus; a window system may activate it all the same.
        EXPECT_TRUE(main_->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // A blocked form carries this flag; clearing it lets activateWindow through, as a window
        // system that activates on click would.
        main_->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        main_->activateWindow();
        // Both must hold: the main form was activated, and the dialog then took the activation
        // back.
        dialogActiveAgain = WaitFor([&] { return mainActivated && dialog_->isActiveWindow(); });
        QObject::disconnect(watch);
        QTest::keyClick(dialog_->windowHandle(), Qt::Key_Return);
    });
    EXPECT_TRUE(mainActivated);
    EXPECT_TRUE(dialogActiveAgain);
    EXPECT_EQ(dialog_->focusWidget(), dialog_->Ok);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(WaitFor([this] { return main_->isActiveWindow(); }));
    // Cleared above by the test, the flag must not be set again once the dialog has closed.
    EXPECT_FALSE(main_->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST_F(ModalTest, OpensWhereItWasLeft) {
    QPoint firstPosition;
    QPoint draggedTo;
    ShowDialogWhile([&] {
        firstPosition = dialog_->pos();
        // A point 50 by 8 pixels inside the title bar, used as the grip for the drag.
        const QPoint grip = dialog_->Frame().TitleBarRect().topLeft() + QPoint(50, 8);
        QTest::mousePress(dialog_->windowHandle(), Qt::LeftButton, {}, grip);
        // A move of (40, 30) takes the dialog from (272, 175) to (312, 205), the position checked
        // below.
        QTest::mouseMove(dialog_->windowHandle(), grip + QPoint(40, 30));
        // The window has followed the pointer, which is over the grip again.
        QTest::mouseRelease(dialog_->windowHandle(), Qt::LeftButton, {}, grip);
        draggedTo = dialog_->pos();
        dialog_->Close();
    });
    EXPECT_EQ(firstPosition, QPoint(272, 175));
    EXPECT_EQ(draggedTo, QPoint(312, 205));
    QPoint secondPosition;
    // A second showing must open at the dragged position, not back at the 272, 175 set in the
    // constructor.
    ShowDialogWhile([&] {
        secondPosition = dialog_->pos();
        dialog_->Close();
    });
    EXPECT_EQ(secondPosition, QPoint(312, 205));
}

}  // namespace
