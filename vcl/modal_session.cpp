#include "modal_session.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include <algorithm>

#include "accessibility.h"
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
    DisableOtherWindows();
    TieToOwner();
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
    form_.hide();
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

bool TModalSession::TakeActivationBack(QWidget& window) {
    if (innermost == nullptr || &window == &innermost->form_ || window.isEnabled())
        return false;
    // Asked once Qt has finished with this activation: on Wayland, Qt's own answer to it asks
    // the compositor to activate the disabled window, and the last request wins.
    // By then the session may have ended.
    TForm& form = innermost->form_;
    QMetaObject::invokeMethod(
        &form, [&form] { if (InnermostForm() == &form) form.Activate(); }, Qt::QueuedConnection);
    return true;
}

void TModalSession::Minimized(QWidget& window) {
    if (innermost == nullptr || !innermost->Involves(window))
        return;
    for (QWidget* other : innermost->WindowsTogether())
        if (other != &window && !other->isMinimized())
            other->showMinimized();
}

bool TModalSession::Restored(QWidget& window) {
    if (innermost == nullptr || !innermost->Involves(window))
        return false;
    for (QWidget* other : innermost->WindowsTogether())
        if (other != &window && other->isMinimized())
            other->showNormal();
    innermost->form_.Activate();
    return true;
}

std::vector<QWidget*> TModalSession::WindowsTogether() const {
    std::vector<QWidget*> windows{&form_};
    for (const TDisabledWindow& entry : disabled_)
        if (!entry.Window.isNull())
            windows.push_back(entry.Window);
    return windows;
}

bool TModalSession::Involves(const QWidget& window) const {
    const std::vector<QWidget*> windows = WindowsTogether();
    return std::find(windows.begin(), windows.end(), &window) != windows.end();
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
    }
}

void TModalSession::EnableOtherWindows() {
    for (const TDisabledWindow& entry : disabled_) {
        if (entry.Window.isNull())
            continue;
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
