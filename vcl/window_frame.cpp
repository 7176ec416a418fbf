/*
 * Draws a form's own classic frame and title bar and handles title-bar mouse input, as an event
 * filter on the form. It creates the three title-bar buttons, the keyboard-move helper and a drag
 * tracker. It takes over the form's painting. Resizes re-place the buttons, and changes to
 * activation or enabled state repaint the bar. A press on the icon opens the system menu, and a
 * press elsewhere on the bar starts a drag. Mouse moves go to the drag, and a right release on the
 * bar opens the menu. The bar's contents come from an installed TTitleBarPainter, or from
 * classicTitleBar_ when none is set.
 */
#include "window_frame.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "colors.h"
#include "form.h"
#include "frame_3d.h"
#include "system_menu.h"
#include "title_bar_button.h"
#include "window_metrics.h"
#include "window_system.h"

using namespace WindowMetrics;

TWindowFrame::TWindowFrame(TForm& form)
    : QObject(&form),
      form_(form),
      closeButton_(new TTitleBarButton(TTitleBarButtonKind::Close, &form)),
      maximizeButton_(new TTitleBarButton(TTitleBarButtonKind::Maximize, &form)),
      minimizeButton_(new TTitleBarButton(TTitleBarButtonKind::Minimize, &form)),
      keyboardMove_(new TKeyboardMove(form)) {
    connect(closeButton_, &TTitleBarButton::Clicked, &form, &TForm::Close);
    connect(minimizeButton_, &TTitleBarButton::Clicked, &form, &QWidget::showMinimized);
    connect(maximizeButton_, &TTitleBarButton::Clicked, this, &TWindowFrame::ToggleMaximized);
    form.installEventFilter(this);
}

QSize TWindowFrame::DecorationSize() const {
    if (!HasFrame())
        return {0, 0};
    // The width adds a frame on both sides. The height also adds the title bar and the gap below
    // it. With bsNone there is no decoration, and the client area is the whole form.
    return {2 * FrameWidth, 2 * FrameWidth + TitleBarHeight + TitleBarGap};
}

QRect TWindowFrame::ClientRect() const {
    const QPoint origin = HasFrame() ? QPoint(FrameWidth, FrameWidth + TitleBarHeight + TitleBarGap) : QPoint(0, 0);
    return {origin, form_.size() - DecorationSize()};
}

void TWindowFrame::BorderChanged() {
    PlaceButtons();
    InvalidateTitleBar();
}

void TWindowFrame::SetTitleBarPainter(TTitleBarPainter* painter) {
    titleBarPainter_ = painter;
    InvalidateTitleBar();
}

void TWindowFrame::InvalidateTitleBar() {
    // With no title bar the rectangle is empty, and updating an empty rectangle repaints nothing.
    form_.update(TitleBarRect());
}

QRect TWindowFrame::TitleBarRect() const {
    if (!HasTitleBar())
        return {};
    // The bar sits inside the frame and runs between the two side frames.
    return {FrameWidth, FrameWidth, form_.width() - 2 * FrameWidth, TitleBarHeight};
}

TTitleBarState TWindowFrame::TitleBarState() const {
    TTitleBarState state;
    // A form a modal one blocks is never drawn active, whatever the window system says.
    state.Active = form_.isActiveWindow() && form_.isEnabled();
    if (ShowsIcon()) {
        state.Icon = form_.Icon();
        state.IconPlace = SmallIconRect(TitleBarRect());
    }
    state.Caption = form_.Caption();
    // The screen can be null; in that case the default depth of 24 stays.
    if (const QScreen* display = form_.screen())
        state.ColorDepth = display->depth();
    const QRect bar = TitleBarRect();
    // ButtonsLeft reads the buttons' current positions. So PlaceButtons must have run for the
    // current size and border style, which resizing and BorderChanged make sure of.
    state.TextRoom = QRect(bar.left(), bar.top(), ButtonsLeft() - bar.left(), bar.height());
    return state;
}

void TWindowFrame::ShowSystemMenu() {
    const QRect bar = TitleBarRect();
    // QRect's bottom() is inclusive, so adding 1 opens the menu just below the bar's left end.
    ShowSystemMenu(form_.mapToGlobal(QPoint(bar.left(), bar.bottom() + 1)));
}

void TWindowFrame::ShowSystemMenu(const QPoint& globalPosition) {
    if (HasSystemMenu())
        OpenSystemMenu(form_, globalPosition);
}

void TWindowFrame::StartMove() {
    // Before the window is shown there is no window handle, so the keyboard move is used even on
    // Wayland.
    if (RunsOnWayland() && form_.windowHandle() != nullptr)
        form_.windowHandle()->startSystemMove();
    else
        keyboardMove_->Start();
}

bool TWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        Paint();
        // Consuming the paint event stops the form's own paintEvent from running. This frame
        // paints the form's whole background.
        return true;
    case QEvent::Resize:
        PlaceButtons();
        // Resize, activation and enabled events are passed on so the form handles them as usual.
        return false;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        InvalidateTitleBar();
        return false;
    // A double click is a press like any other.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        MousePressed(static_cast<const QMouseEvent&>(*event));
        // The mouse events are consumed, so the form's own mouse handlers never see them.
        return true;
    case QEvent::MouseMove:
        drag_.Move(form_, static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        MouseReleased(static_cast<const QMouseEvent&>(*event));
        return true;
    default:
        return false;
    }
}

void TWindowFrame::Paint() {
    QPainter painter(&form_);
    const QRect whole = form_.rect();
    // The face colour fills the whole form first, and the frame edge is drawn on top of it.
    painter.fillRect(whole, ToQColor(clBtnFace));
    if (HasFrame())
        DrawWindowEdge(painter, whole);
    if (!HasTitleBar())
        return;
    TTitleBarPainter& titleBar = titleBarPainter_ != nullptr ? *titleBarPainter_ : classicTitleBar_;
    // The clip keeps whichever painter is in use inside the bar.
    painter.setClipRect(TitleBarRect());
    titleBar.PaintTitleBar(painter, TitleBarRect(), TitleBarState());
}

void TWindowFrame::MousePressed(const QMouseEvent& event) {
    // A press starts afresh: a drag whose release never reached the form, hidden meanwhile,
    // is over.
    drag_.End();
    const QPoint at = event.position().toPoint();
    // Right presses are also ignored here. The right release is what opens the menu.
    if (event.button() != Qt::LeftButton || !TitleBarRect().contains(at))
        return;
    // With no icon, IconPlace is an empty rectangle and contains no point, so the press starts a
    // drag.
    if (TitleBarState().IconPlace.contains(at)) {
        ShowSystemMenu();
        return;
    }
    drag_.Press(form_, event.globalPosition().toPoint());
}

void TWindowFrame::MouseReleased(const QMouseEvent& event) {
    // A left release ends the drag wherever it happens, even outside the bar.
    if (event.button() == Qt::LeftButton) {
        drag_.End();
        return;
    }
    if (event.button() == Qt::RightButton && TitleBarRect().contains(event.position().toPoint()))
        ShowSystemMenu(event.globalPosition().toPoint());
}

bool TWindowFrame::HasFrame() const {
    return form_.BorderStyle() != bsNone;
}

bool TWindowFrame::HasTitleBar() const {
    return form_.BorderStyle() != bsNone;
}

bool TWindowFrame::HasSystemMenu() const {
    return HasTitleBar() && form_.BorderIcons().testFlag(biSystemMenu);
}

bool TWindowFrame::ShowsIcon() const {
    // Only the single and sizeable border styles show the icon, and only together with a system
    // menu.
    return HasSystemMenu() && (form_.BorderStyle() == bsSingle || form_.BorderStyle() == bsSizeable);
}

// Close at the right; maximise and minimise left of it, both shown when either is offered,
// the one not offered disabled. A dialog frame offers neither.
void TWindowFrame::PlaceButtons() {
    const QRect bar = TitleBarRect();
    const TBorderIcons icons = form_.BorderIcons();
    const bool withClose = HasSystemMenu();
    // For example, bsSingle with the system menu and minimise shows both size buttons, with
    // maximise disabled. bsDialog shows only close.
    const bool withSizeButtons = withClose && form_.BorderStyle() != bsDialog &&
                                 (icons.testFlag(biMinimize) || icons.testFlag(biMaximize));
    const int top = bar.top() + ButtonMargin;
    // bar.right() + 1 is the bar's exclusive right edge, and the close button sits ButtonMargin
    // inside it.
    const int closeLeft = bar.right() + 1 - ButtonMargin - ButtonWidth;
    closeButton_->move(closeLeft, top);
    maximizeButton_->move(closeLeft - CloseButtonGap - ButtonWidth, top);
    minimizeButton_->move(closeLeft - CloseButtonGap - 2 * ButtonWidth, top);
    maximizeButton_->setEnabled(icons.testFlag(biMaximize));
    minimizeButton_->setEnabled(icons.testFlag(biMinimize));
    closeButton_->setVisible(withClose);
    maximizeButton_->setVisible(withSizeButtons);
    minimizeButton_->setVisible(withSizeButtons);
}

int TWindowFrame::ButtonsLeft() const {
    const QRect bar = TitleBarRect();
    // The buttons are checked from left to right, so the first one not hidden is the leftmost
    // shown. isHidden is used because it reflects explicit hiding even before the form itself is
    // shown.
    for (const TTitleBarButton* button : {minimizeButton_, maximizeButton_, closeButton_})
        if (!button->isHidden())
            return button->x() - TextRoomGap;
    // With no buttons, the room for text runs to the bar's right end.
    return bar.right() + 1;
}

void TWindowFrame::ToggleMaximized() {
    if (form_.isMaximized())
        form_.showNormal();
    else
        form_.showMaximized();
}
