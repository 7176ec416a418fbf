/*
 * Installs an application-wide event filter that catches key presses on their way to one form and
 * turns a few of them into form actions: walking the tab order, closing, opening the system menu,
 * clicking the focused button and clicking buttons by accelerator. A key is looked at only when it
 * is first delivered to the focused control, or to the form when nothing has the focus. Returning
 * true swallows the key; returning false lets it go on to the control.
 */
#include "form_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include "accelerator.h"
#include "button.h"
#include "form.h"
#include "window_frame.h"

TFormKeys::TFormKeys(TForm* form) : QObject(form), form_(form) {
    // The filter is on the whole application rather than the form, so it sees keys before the
    // focused control's own handlers do.
    qApp->installEventFilter(this);
}

bool TFormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsFirstDeliveryToForm(watched))
        return false;
    return HandleKey(static_cast<const QKeyEvent&>(*event));
}

// The application's filters see a key again at each step of its way up to the window; the
// form looks at it once, when it reaches the focused control. A disabled form drops it.
bool TFormKeys::IsFirstDeliveryToForm(const QObject* watched) const {
    if (!form_->isEnabled())
        return false;
    // With no focused widget, Qt delivers the key to the form itself.
    const QWidget* target = form_->focusWidget() != nullptr ? form_->focusWidget() : form_;
    return watched == target;
}

bool TFormKeys::HandleKey(const QKeyEvent& key) {
    // Keypad keys carry KeypadModifier; dropping it lets keypad Enter match the bare-modifier
    // tests below.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool focusOnButton = qobject_cast<const TButton*>(form_->focusWidget()) != nullptr;
    // With a button or nothing focused, no control types characters, so bare letters are free to
    // act as accelerators.
    const bool takesNoCharacters = form_->focusWidget() == nullptr || focusOnButton;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Shift+Tab arrives as Key_Backtab, and Shift on Tab also goes backwards: only a bare Tab
        // moves forward.
        form_->SelectNext(key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier);
        return true;
    case Qt::Key_F4:
        if (modifiers != Qt::AltModifier)
            return false;
        form_->Close();
        return true;
    case Qt::Key_Space:
        if (modifiers != Qt::AltModifier)
            return false;
        form_->Frame().ShowSystemMenu();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier || !focusOnButton)
            return false;
        // The cast holds because focusOnButton found the focused widget to be a TButton.
        static_cast<TButton*>(form_->focusWidget())->Click();
        return true;
    default:
        if (modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier))
            return ClickAccelerator(key.key());
        if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) && takesNoCharacters)
            return ClickAccelerator(key.key());
        return false;
    }
}

bool TFormKeys::ClickAccelerator(int key) {
    // Only the client area's visible, enabled buttons count; when two share an accelerator, the
    // first one found is clicked.
    for (TButton* button : form_->ClientArea()->findChildren<TButton*>()) {
        if (button->isVisibleTo(form_) && button->isEnabled() && IsAccelerator(key, button->Caption())) {
            button->Click();
            return true;
        }
    }
    // With no matching button, the key goes on to the focused control.
    return false;
}
