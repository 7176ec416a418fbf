#include "modal_session.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include "accessibility.h"
#include "activation_handoff.h"
#include "application.h"
#include "form.h"

namespace {

TModalSession* innermost = nullptr;

bool IsOrdinaryWindow(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

void ActivateWindow(QWidget& window) {
    if (auto* form = qobject_cast<TForm*>(&window))
        form->Activate();
    else
        window.activateWindow();
}

// A blocked window tells the window system that it takes no keyboard focus. Else Qt, on a
// click into it, asks for its activation, and KWin grants that over the modal form, to which
// Qt's own hand-over is then refused: the keys go to the blocked window, and once the session
// ends its activation, which the window system counts as done already, never reaches Qt.
// Changed on the Qt window alone, the widget's flags would take the window down.
void TakeFocusAway(QWidget& window, bool away) {
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, away);
}

}  // namespace

TModalSession::TModalSession(TForm& form)
    : form_(form), outer_(innermost), previouslyActive_(QApplication::activeWindow()) {
    innermost = this;
}

TModalSession::~TModalSession() {
    innermost = outer_;
}

TModalResult TModalSession::Run() {
    form_.SetModalResult(mrNone);
    PrepareActivationHandoff(&TModalSession::HandOverFrom);
    DisableOtherWindows();
    TieToOwner();
    form_.installEventFilter(this);
    form_.show();
    // After a Qt-level exit every new loop returns at once with -1: that too ends the wait.
    while (form_.ModalResult() == mrNone) {
        if (Application == nullptr || Application->Terminated()) {
            form_.SetModalResult(mrCancel);
            break;
        }
        QEventLoop loop;
        loop_ = &loop;
        QObject::connect(Application, &TApplication::TerminateRequested, &loop, &QEventLoop::quit);
        const int exitCode = loop.exec();
        loop_ = nullptr;
        if (exitCode < 0)
            Application->Terminate();
    }
    // Before the form goes, for the window system to hand the focus on to its owner.
    for (const TDisabledWindow& entry : disabled_)
        if (!entry.Window.isNull())
            TakeFocusAway(*entry.Window, false);
    form_.hide();
    form_.removeEventFilter(this);
    EnableOtherWindows();
    ActivatePreviousWindow();
    return form_.ModalResult();
}

void TModalSession::ModalResultChanged() {
    if (form_.ModalResult() != mrNone && loop_ != nullptr)
        loop_->quit();
}

TForm* TModalSession::InnermostForm() {
    return innermost != nullptr ? &innermost->form_ : nullptr;
}

bool TModalSession::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr)
        return false;
    if (event->type() == QEvent::ActivationChange)
        Activated(*window);
    if (event->type() == QEvent::WindowStateChange && window->isVisible())
        WindowStateChanged(*window, static_cast<const QWindowStateChangeEvent*>(event)->oldState());
    return false;
}

void TModalSession::Activated(QWidget& window) {
    if (window.isActiveWindow())
        HandOverFrom(window);
}

// The window system may activate a window a session disabled, on a click into it, on its
// restoring, or as it hides the modal form: the innermost modal form then takes the activation
// over, as its owner's stand-in. It asks once Qt has finished with this activation: on
// Wayland, Qt's own answer to it asks the compositor to activate the disabled window, and the
// last request wins. By then the session may have ended.
void TModalSession::HandOverFrom(QWidget& window) {
    TForm* const form = InnermostForm();
    if (form == nullptr || &window == form || window.isEnabled())
        return;
    const QPointer<QWidget> activated(&window);
    QMetaObject::invokeMethod(
        form,
        [form, activated] {
            if (InnermostForm() != form)
                return;
            if (activated.isNull())
                form->Activate();
            else
                HandActivationOver(*activated, *form);
        },
        Qt::QueuedConnection);
}

// The innermost session's form and the windows it disabled go down and come back together,
// and the form takes the activation from a restored one.
void TModalSession::WindowStateChanged(QWidget& window, Qt::WindowStates oldState) {
    if (innermost != this)
        return;
    if (window.isMinimized()) {
        for (QWidget* other : WindowsTogether())
            if (other != &window && !other->isMinimized())
                other->showMinimized();
        return;
    }
    if (!oldState.testFlag(Qt::WindowMinimized))
        return;
    for (QWidget* other : WindowsTogether())
        if (other != &window && other->isMinimized())
            other->showNormal();
    if (&window != &form_)
        form_.Activate();
}

std::vector<QWidget*> TModalSession::WindowsTogether() const {
    std::vector<QWidget*> windows{&form_};
    for (const TDisabledWindow& entry : disabled_)
        if (!entry.Window.isNull())
            windows.push_back(entry.Window);
    return windows;
}

void TModalSession::TieToOwner() {
    QWidget* owner = previouslyActive_.isNull() ? nullptr : previouslyActive_->window();
    if (owner == nullptr || owner == &form_)
        owner = Application != nullptr ? Application->MainForm() : nullptr;
    // The window alone is modal, for the window system: the session blocks the input itself.
    form_.winId();
    form_.windowHandle()->setModality(Qt::WindowModal);
    if (owner != nullptr && owner != &form_ && owner->windowHandle() != nullptr)
        form_.windowHandle()->setTransientParent(owner->windowHandle());
}

void TModalSession::DisableOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &form_ || !IsOrdinaryWindow(*window) || !window->isVisible() || !window->isEnabled())
            continue;
        disabled_.push_back({window, window->focusWidget()});
        const TAccessibilityQuiet quiet(*window);
        window->setEnabled(false);
        TakeFocusAway(*window, true);
        window->installEventFilter(this);
    }
}

void TModalSession::EnableOtherWindows() {
    for (const TDisabledWindow& entry : disabled_) {
        if (entry.Window.isNull())
            continue;
        entry.Window->removeEventFilter(this);
        {
            const TAccessibilityQuiet quiet(*entry.Window);
            entry.Window->setEnabled(true);
        }
        if (!entry.Focus.isNull())
            entry.Focus->setFocus(Qt::OtherFocusReason);
    }
    disabled_.clear();
}

void TModalSession::ActivatePreviousWindow() {
    if (!previouslyActive_.isNull() && previouslyActive_->isVisible())
        ActivateWindow(*previouslyActive_);
}
