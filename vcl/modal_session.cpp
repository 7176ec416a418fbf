#include "modal_session.h"

#include <QApplication>
#include <QEventLoop>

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
    innermost->form_.Activate();
    return true;
}

void TModalSession::DisableOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &form_ || !IsOrdinaryWindow(*window) || !window->isVisible() || !window->isEnabled())
            continue;
        disabled_.push_back({window, window->focusWidget()});
        window->setEnabled(false);
    }
}

void TModalSession::EnableOtherWindows() {
    for (const TDisabledWindow& entry : disabled_) {
        if (entry.Window.isNull())
            continue;
        entry.Window->setEnabled(true);
        if (!entry.Focus.isNull())
            entry.Focus->setFocus(Qt::OtherFocusReason);
    }
    disabled_.clear();
}

void TModalSession::ActivatePreviousWindow() {
    if (!previouslyActive_.isNull() && previouslyActive_->isVisible())
        ActivateWindow(*previouslyActive_);
}
