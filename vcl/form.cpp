#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "accessibility.h"
#include "application.h"
#include "colors.h"
#include "form_keys.h"
#include "frame_3d.h"
#include "modal_session.h"
#include "system_menu.h"
#include "tab_order.h"
#include "title_bar_button.h"
#include "window_metrics.h"

using namespace WindowMetrics;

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
      closeButton_(new TTitleBarButton(TTitleBarButtonKind::Close, this)),
      maximizeButton_(new TTitleBarButton(TTitleBarButtonKind::Maximize, this)),
      minimizeButton_(new TTitleBarButton(TTitleBarButtonKind::Minimize, this)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(closeButton_, &TTitleBarButton::Clicked, this, &TForm::Close);
    connect(minimizeButton_, &TTitleBarButton::Clicked, this, &QWidget::showMinimized);
    connect(maximizeButton_, &TTitleBarButton::Clicked, this, &TForm::ToggleMaximized);
    ResizeForClient(clientArea_->size());
    PlaceTitleBarButtons();
}

TForm::~TForm() = default;

QWidget* TForm::ClientArea() const {
    return clientArea_;
}

void TForm::SetCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    InvalidateTitleBar();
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
    PlaceTitleBarButtons();
    update();
}

void TForm::SetBorderIcons(TBorderIcons borderIcons) {
    borderIcons_ = borderIcons;
    PlaceTitleBarButtons();
    InvalidateTitleBar();
}

void TForm::SetIcon(const QIcon& icon) {
    // The window system shows the application's icon for the window; the form's is the title
    // bar's.
    icon_ = icon;
    InvalidateTitleBar();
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

void TForm::SetTitleBarPainter(TTitleBarPainter* painter) {
    titleBarPainter_ = painter;
    InvalidateTitleBar();
}

void TForm::InvalidateTitleBar() {
    update(TitleBarRect());
}

QRect TForm::TitleBarRect() const {
    if (!HasTitleBar())
        return {};
    return {FrameWidth, FrameWidth, width() - 2 * FrameWidth, TitleBarHeight};
}

TTitleBarState TForm::TitleBarState() const {
    TTitleBarState state;
    // A form a modal one blocks is never drawn active, whatever the window system says.
    state.Active = isActiveWindow() && isEnabled();
    if (ShowsIcon()) {
        state.Icon = icon_;
        state.IconPlace = SmallIconRect(TitleBarRect());
    }
    state.Caption = caption_;
    if (const QScreen* display = screen())
        state.ColorDepth = display->depth();
    const QRect bar = TitleBarRect();
    state.TextRoom = QRect(bar.left(), bar.top(), TitleBarButtonsLeft() - bar.left(), bar.height());
    return state;
}

void TForm::SelectNext(bool forward) {
    if (TWinControl* next = NextTabStop(clientArea_, focusWidget(), forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TForm::ShowSystemMenu() {
    const QRect bar = TitleBarRect();
    ShowSystemMenu(mapToGlobal(QPoint(bar.left(), bar.bottom() + 1)));
}

void TForm::ShowSystemMenu(const QPoint& globalPosition) {
    if (HasSystemMenu())
        CreateSystemMenu(*this)->popup(globalPosition);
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

void TForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clBtnFace));
    if (HasFrame())
        DrawWindowEdge(painter, rect());
    if (!HasTitleBar())
        return;
    TTitleBarPainter& titleBar = titleBarPainter_ != nullptr ? *titleBarPainter_ : classicTitleBar_;
    painter.save();
    painter.setClipRect(TitleBarRect());
    titleBar.PaintTitleBar(painter, TitleBarRect(), TitleBarState());
    painter.restore();
}

void TForm::resizeEvent(QResizeEvent* event) {
    TWinControl::resizeEvent(event);
    clientArea_->setGeometry(ClientRect());
    PlaceTitleBarButtons();
}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow() && !TModalSession::TakeActivationBack(*this) && focusWidget() == nullptr)
            FocusFirstControl();
        InvalidateTitleBar();
    }
    if (event->type() == QEvent::EnabledChange)
        InvalidateTitleBar();
    if (event->type() == QEvent::WindowStateChange && isVisible())
        WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    TWinControl::changeEvent(event);
}

// A disabled form, one under a modal form, refuses the window system's close request as it
// refuses every other input.
void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isEnabled())
        Close();
}

void TForm::mousePressEvent(QMouseEvent* event) {
    // A press starts afresh: a drag whose release never reached the form, hidden meanwhile,
    // is over.
    EndTitleBarDrag();
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !TitleBarRect().contains(at))
        return;
    if (TitleBarState().IconPlace.contains(at)) {
        ShowSystemMenu();
        return;
    }
    drag_ = TTitleBarDrag::Pending;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == TTitleBarDrag::None)
        return;
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        EndTitleBarDrag();
        return;
    }
    const QPoint pointer = event->globalPosition().toPoint();
    if (drag_ == TTitleBarDrag::Pending) {
        if ((pointer - frameGeometry().topLeft() - dragOffset_).manhattanLength() < QApplication::startDragDistance())
            return;
        // The window catches up with the pointer first: the window system's move follows the
        // pointer from where it is now.
        move(pointer - dragOffset_);
        const bool systemMove = windowHandle() != nullptr && windowHandle()->startSystemMove();
        drag_ = systemMove ? TTitleBarDrag::None : TTitleBarDrag::Own;
        return;
    }
    move(pointer - dragOffset_);
}

void TForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        EndTitleBarDrag();
        return;
    }
    if (event->button() == Qt::RightButton && TitleBarRect().contains(event->position().toPoint()))
        ShowSystemMenu(event->globalPosition().toPoint());
}

// A modal form and the forms it blocks are minimised and restored together; a restored form
// is activated, or its modal form in its stead.
void TForm::WindowStateChanged(Qt::WindowStates oldState) {
    if (oldState.testFlag(Qt::WindowMinimized) != isMinimized())
        AccessibleShownChanged(*this, !isMinimized());
    if (isMinimized())
        TModalSession::Minimized(*this);
    else if (oldState.testFlag(Qt::WindowMinimized) && !TModalSession::Restored(*this))
        Activate();
}

void TForm::EndTitleBarDrag() {
    drag_ = TTitleBarDrag::None;
}

// Qt's own focus chain would disagree with the tab order.
bool TForm::focusNextPrevChild(bool next) {
    SelectNext(next);
    return true;
}

bool TForm::HasFrame() const {
    return borderStyle_ != bsNone;
}

bool TForm::HasTitleBar() const {
    return borderStyle_ != bsNone;
}

bool TForm::HasSystemMenu() const {
    return HasTitleBar() && borderIcons_.testFlag(biSystemMenu);
}

bool TForm::ShowsIcon() const {
    return HasSystemMenu() && (borderStyle_ == bsSingle || borderStyle_ == bsSizeable);
}

bool TForm::HasFixedSize() const {
    return borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin;
}

QSize TForm::DecorationSize() const {
    if (!HasFrame())
        return {0, 0};
    return {2 * FrameWidth, 2 * FrameWidth + TitleBarHeight + TitleBarGap};
}

QRect TForm::ClientRect() const {
    const QPoint origin = HasFrame() ? QPoint(FrameWidth, FrameWidth + TitleBarHeight + TitleBarGap) : QPoint(0, 0);
    return {origin, size() - DecorationSize()};
}

void TForm::ResizeForClient(const QSize& clientSize) {
    const QSize outer = clientSize + DecorationSize();
    if (HasFixedSize())
        setFixedSize(outer);
    else
        resize(outer);
    clientArea_->setGeometry(ClientRect());
}

// Close at the right; maximise and minimise left of it, both shown when either is offered,
// the one not offered disabled. A dialog frame offers neither.
void TForm::PlaceTitleBarButtons() {
    const QRect bar = TitleBarRect();
    const bool withClose = HasSystemMenu();
    const bool withSizeButtons = withClose && borderStyle_ != bsDialog &&
                                 (borderIcons_.testFlag(biMinimize) || borderIcons_.testFlag(biMaximize));
    const int top = bar.top() + ButtonMargin;
    const int closeLeft = bar.right() + 1 - ButtonMargin - ButtonWidth;
    closeButton_->move(closeLeft, top);
    maximizeButton_->move(closeLeft - CloseButtonGap - ButtonWidth, top);
    minimizeButton_->move(closeLeft - CloseButtonGap - 2 * ButtonWidth, top);
    maximizeButton_->setEnabled(borderIcons_.testFlag(biMaximize));
    minimizeButton_->setEnabled(borderIcons_.testFlag(biMinimize));
    closeButton_->setVisible(withClose);
    maximizeButton_->setVisible(withSizeButtons);
    minimizeButton_->setVisible(withSizeButtons);
}

int TForm::TitleBarButtonsLeft() const {
    const QRect bar = TitleBarRect();
    for (const TTitleBarButton* button : {minimizeButton_, maximizeButton_, closeButton_})
        if (!button->isHidden())
            return button->x() - TextRoomGap;
    return bar.right() + 1;
}

void TForm::FocusFirstControl() {
    if (TWinControl* first = NextTabStop(clientArea_, nullptr, true))
        first->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::ToggleMaximized() {
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
