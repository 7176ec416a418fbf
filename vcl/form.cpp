#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

#include "accessibility.h"
#include "application.h"
#include "colors.h"
#include "form_hints.h"
#include "form_keys.h"
#include "modal_session.h"
#include "tab_order.h"
#include "window_frame.h"

namespace {

// The client area paints the form's colour and inherits the form's font, so the controls
// placed in it inherit it in turn.
class TClientArea : public TControl {
public:
    explicit TClientArea(TForm* form) : TControl(form), form_(form) { setAttribute(Qt::WA_OpaquePaintEvent); }

    bool IsAccessibleLevel() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), ToQColor(form_->Color()));
    }

private:
    TForm* form_;
};

}  // namespace

TForm::TForm(QObject*)
    : TWinControl(nullptr),
      clientArea_(new TClientArea(this)),
      keys_(new TFormKeys(this)),
      frame_(new TWindowFrame(*this)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    new TFormHints(this);
    ResizeForClient(clientArea_->size());
    frame_->BorderChanged();
}

// The frame, a child, would otherwise watch the form's last events after the form is gone.
TForm::~TForm() {
    removeEventFilter(frame_);
}

QWidget* TForm::ClientArea() const {
    return clientArea_;
}

void TForm::SetCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    frame_->InvalidateTitleBar();
    AccessibleNameChanged(*this);
}

int TForm::ClientWidth() const {
    return clientArea_->width();
}

void TForm::SetClientWidth(int clientWidth) {
    ResizeForClient({clientWidth, ClientHeight()});
}

int TForm::ClientHeight() const {
    return clientArea_->height();
}

void TForm::SetClientHeight(int clientHeight) {
    ResizeForClient({ClientWidth(), clientHeight});
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle) {
    const QSize clientSize = clientArea_->size();
    borderStyle_ = borderStyle;
    // The window system keeps a dialog with its owner; a change of type takes the window down.
    const Qt::WindowType type = borderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    if (windowType() != type)
        setWindowFlags(type | Qt::FramelessWindowHint);
    ResizeForClient(clientSize);
    frame_->BorderChanged();
    update();
}

void TForm::SetBorderIcons(TBorderIcons borderIcons) {
    borderIcons_ = borderIcons;
    frame_->BorderChanged();
}

void TForm::SetIcon(const QIcon& icon) {
    // The window system shows the application's icon for the window; the form's is the title
    // bar's.
    icon_ = icon;
    frame_->InvalidateTitleBar();
}

void TForm::SetModalResult(TModalResult modalResult) {
    modalResult_ = modalResult;
    if (modalSession_ != nullptr)
        modalSession_->ModalResultChanged();
}

QAccessible::Role TForm::AccessibleRole() const {
    return borderStyle_ == bsDialog ? QAccessible::Dialog : QAccessible::Window;
}

void TForm::Loaded() {
    if (created_)
        return;
    created_ = true;
    emit OnCreate(this);
}

TModalResult TForm::ShowModal() {
    TModalSession session(*this);
    modalSession_ = &session;
    const TModalResult result = session.Run();
    modalSession_ = nullptr;
    modalResult_ = mrNone;
    return result;
}

void TForm::Close() {
    if (modalSession_ != nullptr) {
        SetModalResult(mrCancel);
        return;
    }
    hide();
    if (Application != nullptr && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::SelectNext(bool forward) {
    if (TWinControl* next = NextTabStop(clientArea_, focusWidget(), forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Only a showing activates: Qt also comes here to minimise a shown window, which an
// activation would restore at once.
void TForm::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (visible && focusWidget() == nullptr)
        FocusFirstControl();
    TWinControl::setVisible(visible);
    if (showing && !isMinimized())
        Activate();
}

void TForm::Activate() {
    activateWindow();
    raise();
    // Without a window manager the window system may still count this window as focused from
    // its last showing, and then it reports no activation at all.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}

void TForm::resizeEvent(QResizeEvent* event) {
    TWinControl::resizeEvent(event);
    clientArea_->setGeometry(frame_->ClientRect());
}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && focusWidget() == nullptr)
        FocusFirstControl();
    if (event->type() == QEvent::WindowStateChange
        && static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) != isMinimized())
        AccessibleShownChanged(*this, !isMinimized());
    // A restored form is activated; a blocked one leaves that to its modal session.
    if (event->type() == QEvent::WindowStateChange && isVisible() && isEnabled() && !isMinimized() &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized))
        Activate();
    TWinControl::changeEvent(event);
}

// A disabled form, one under a modal form, refuses the window system's close request as it
// refuses every other input.
void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isEnabled())
        Close();
}

// Qt's own focus chain would disagree with the tab order.
bool TForm::focusNextPrevChild(bool next) {
    SelectNext(next);
    return true;
}

bool TForm::HasFixedSize() const {
    return borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin;
}

void TForm::ResizeForClient(const QSize& clientSize) {
    const QSize outer = clientSize + frame_->DecorationSize();
    if (HasFixedSize())
        setFixedSize(outer);
    else
        resize(outer);
    clientArea_->setGeometry(frame_->ClientRect());
}

void TForm::FocusFirstControl() {
    if (TWinControl* first = NextTabStop(clientArea_, nullptr, true))
        first->setFocus(Qt::ActiveWindowFocusReason);
}
