/*
 * Tests keyboard handling on a form laid out like the main window: tab order through group boxes,
 * focus on activation, Alt and bare-letter accelerators, keys on a focused button and Alt+F4.
 * Buttons append themselves to the form's Clicks vector in click order, and typing fields keep the
 * text they receive. So each test can tell whether a key reached a control or was taken as an
 * accelerator. The fixture shows the form and waits for it to be active before sending keys to its
 * window.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>

#include <string>
#include <vector>

#include "button.h"
#include "form.h"
#include "group_box.h"
#include "window_testing.h"

namespace {

// Stands for an edit field: a tab stop that takes every character typed into it.
class TTypingControl : public TWinControl {
public:
    explicit TTypingControl(QWidget* parent) : TWinControl(parent) { SetTabStop(true); }

    QString Typed;

protected:
    // Any key that reaches the field adds its text here, so an empty Typed shows the form took the
    // key first.
    void keyPressEvent(QKeyEvent* event) override { Typed += event->text(); }
};

// The main window's arrangement: a button, then three frames, each holding one field.
class TKeysForm : public TForm {
public:
    explicit TKeysForm(QObject* owner) : TForm(owner) {
        SetBorderStyle(bsSingle);
        SetBorderIcons(TBorderIcons(biSystemMenu) | biMinimize);
        SetClientWidth(353);
        SetClientHeight(116);
        // Frames are created out of order; SetTabOrder, not creation order, decides the walk, with
        // the frames at 1 to 3 after About at 0.
        Fields[2] = AddFieldInFrame(264, 56, 3);
        Fields[0] = AddFieldInFrame(176, 0, 1);
        Fields[1] = AddFieldInFrame(264, 0, 2);
        About = AddButton("&A propos...", 184, 64, 0);
        Other = AddButton("&Zut", 100, 64, 4);
        // Other keeps its accelerator but leaves the Tab cycle; Disabled and Hidden stay out of
        // both.
        Other->SetTabStop(false);
        Disabled = AddButton("&Non", 20, 64, 5);
        Disabled->setEnabled(false);
        Hidden = AddButton("&Cache", 20, 10, 6);
        Hidden->hide();
    }

    TButton* AddButton(const QString& caption, int left, int top, int tabOrder) {
        auto* button = new TButton(ClientArea());
        button->SetBounds(left, top, 67, 41);
        button->SetCaption(caption);
        button->SetTabOrder(tabOrder);
        connect(button, &TControl::OnClick, this, [this, button] { Clicks.push_back(button); });
        return button;
    }

    TTypingControl* AddFieldInFrame(int left, int top, int tabOrder) {
        auto* frame = new TGroupBox(ClientArea());
        frame->SetBounds(left, top, 81, 49);
        frame->SetTabOrder(tabOrder);
        auto* field = new TTypingControl(frame);
        field->SetBounds(8, 16, 65, 22);
        // Tab order is per parent: each field is first within its own frame, and the frame's order
        // places it in the form.
        field->SetTabOrder(0);
        return field;
    }

    TButton* About;
    TButton* Other;
    TButton* Disabled;
    TButton* Hidden;
    TTypingControl* Fields[3] = {};
    std::vector<TButton*> Clicks;
};

class FormKeysTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->show();
        ASSERT_TRUE(WaitFor([this] { return form_->isActiveWindow(); }));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(form_->windowHandle(), key, modifiers); }
    QWidget* Focused() const { return form_->focusWidget(); }

    TKeysForm* form_ = nullptr;
};

TEST_F(FormKeysTest, ShowingFocusesTheFirstControlInTabOrder) {
    EXPECT_EQ(Focused(), form_->About);
}

TEST_F(FormKeysTest, TabWalksTheTabOrderThroughTheFramesAndCycles) {
    // From About, Tab passes the fields in their frames' order 1, 2, 3, then wraps to About and on
    // to Fields[0]. Other at 4 is skipped as no tab stop, and the disabled and hidden buttons are
    // skipped too.
    const std::vector<QWidget*> order = {form_->Fields[0], form_->Fields[1], form_->Fields[2], form_->About, form_->Fields[0]};
    for (QWidget* expected : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), expected);
    }
    const std::vector<QWidget*> back = {form_->About, form_->Fields[2], form_->Fields[1], form_->Fields[0]};
    for (QWidget* expected : back) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), expected);
    }
    // The Tab keys did not reach the field as typed text.
    EXPECT_TRUE(form_->Fields[0]->Typed.isEmpty());
}

TEST_F(FormKeysTest, FocusReturnsToTheFirstControlWhenReactivatedWithNothingFocused) {
    // clearFocus leaves the form with no focused widget before another form takes activation.
    form_->About->clearFocus();
    TForm* other = nullptr;
    App().CreateForm(other);
    other->show();
    ASSERT_TRUE(WaitFor([other] { return other->isActiveWindow(); }));
    form_->Activate();
    ASSERT_TRUE(WaitFor([this] { return form_->isActiveWindow(); }));
    EXPECT_EQ(Focused(), form_->About);
}

TEST_F(FormKeysTest, AltLetterClicksTheAcceleratorWhateverHasTheFocus) {
    form_->Fields[1]->setFocus();
    Press(Qt::Key_A, Qt::AltModifier);
    Press(Qt::Key_Z, Qt::AltModifier);
    // Shift does not block an Alt accelerator, and the field receives none of the letters.
    Press(Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form_->Clicks, (std::vector<TButton*>{form_->About, form_->Other, form_->About}));
    EXPECT_TRUE(form_->Fields[1]->Typed.isEmpty());
    EXPECT_EQ(Focused(), form_->Fields[1]);
}

TEST_F(FormKeysTest, BareLetterIsAnAcceleratorOnlyWhileAButtonHasTheFocus) {
    form_->Fields[1]->setFocus();
    Press(Qt::Key_A);
    EXPECT_TRUE(form_->Clicks.empty());
    EXPECT_EQ(form_->Fields[1]->Typed, "a");

    form_->About->setFocus();
    Press(Qt::Key_Z);
    Press(Qt::Key_A, Qt::ShiftModifier);
    // Q matches no caption, so only Z and the shifted A count.
    Press(Qt::Key_Q);
    EXPECT_EQ(form_->Clicks, (std::vector<TButton*>{form_->Other, form_->About}));
}

TEST_F(FormKeysTest, DisabledAndHiddenButtonsHaveNoAccelerator) {
    Press(Qt::Key_N, Qt::AltModifier);
    Press(Qt::Key_C, Qt::AltModifier);
    Press(Qt::Key_N);
    EXPECT_TRUE(form_->Clicks.empty());
}

struct TKeyCase {
    std::string Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Clicks;
};

TEST_F(FormKeysTest, KeysOnAFocusedButton) {
    // Only plain or keypad Enter and plain Space click. Each case also checks that focus stays on
    // About and the form stays shown, so Esc does not close it.
    const std::vector<TKeyCase> cases = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, false},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, false},
        {"Left", Qt::Key_Left, Qt::NoModifier, false},
        {"Right", Qt::Key_Right, Qt::NoModifier, false},
        {"Up", Qt::Key_Up, Qt::NoModifier, false},
        {"Down", Qt::Key_Down, Qt::NoModifier, false},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        form_->Clicks.clear();
        form_->About->setFocus();
        Press(c.Key, c.Modifiers);
        EXPECT_EQ(form_->Clicks.size(), c.Clicks ? 1u : 0u);
        EXPECT_EQ(Focused(), form_->About);
        EXPECT_TRUE(form_->isVisible());
    }
}

TEST_F(FormKeysTest, SpaceClicksOnRelease) {
    QTest::keyPress(form_->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(form_->Clicks.empty());
    QTest::keyRelease(form_->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(form_->Clicks, (std::vector<TButton*>{form_->About}));
}

TEST_F(FormKeysTest, EnterInAFieldClicksNothing) {
    form_->Fields[0]->setFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(form_->Clicks.empty());
}

TEST_F(FormKeysTest, AltF4ClosesTheForm) {
    form_->Fields[0]->setFocus();
    Press(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form_->isVisible());
    // Closing the form also marks the application terminated.
    EXPECT_TRUE(App().Terminated());
}

}  // namespace
