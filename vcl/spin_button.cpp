#include "spin_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "colors.h"
#include "control.h"
#include "frame_3d.h"
#include "repeat_timer.h"

namespace {

constexpr int kArrowHeight = 3;     // rows; the base is 2 * 3 - 1 = 5 pixels wide
constexpr int kPressedShift = 1;    // a pressed face moves its arrow down and right

void DrawRaisedFace(QPainter& painter, const QRect& box) {
    painter.fillRect(box, ToQColor(clBtnFace));
    DrawButtonEdge(painter, box);
}

void DrawPressedFace(QPainter& painter, const QRect& box) {
    painter.fillRect(box, ToQColor(clBtnFace));
    DrawPushedEdge(painter, box);
}

// A solid triangle, one row per pixel, its point up or down, centred on centre.
void DrawArrow(QPainter& painter, QPoint centre, TSpinDirection direction, const QColor& colour) {
    const int top = centre.y() - kArrowHeight / 2;
    for (int row = 0; row < kArrowHeight; ++row) {
        const int halfSpan = direction == TSpinDirection::Up ? row : kArrowHeight - 1 - row;
        const int y = top + row;
        painter.fillRect(QRect(QPoint(centre.x() - halfSpan, y), QPoint(centre.x() + halfSpan, y)),
                         colour);
    }
}

}  // namespace

TSpinButton::TSpinButton(TSpinDirection direction, QWidget* parent)
    : QWidget(parent), direction_(direction), repeatTimer_(new TRepeatTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(repeatTimer_, &TRepeatTimer::Tick, this, &TSpinButton::RepeatTick);
}

void TSpinButton::CancelHold() {
    if (!held_)
        return;
    held_ = false;
    SetDown(false);
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_)
        return;
    held_ = true;
    SetDown(true);
    emit Pressed();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (held_)
        SetDown(rect().contains(event->position().toPoint()));
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_)
        return;
    const bool onArrow = rect().contains(event->position().toPoint());
    CancelHold();
    if (onArrow)
        emit Step();
}

void TSpinButton::changeEvent(QEvent* event) {
    const bool lostUse = (event->type() == QEvent::EnabledChange && !isEnabled())
                         || (event->type() == QEvent::ActivationChange && !isActiveWindow());
    if (lostUse)
        CancelHold();
    QWidget::changeEvent(event);
}

void TSpinButton::hideEvent(QHideEvent* event) {
    CancelHold();
    QWidget::hideEvent(event);
}

void TSpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    if (down_)
        DrawPressedFace(painter, box);
    else
        DrawRaisedFace(painter, box);
    const QPoint shift = down_ ? QPoint(kPressedShift, kPressedShift) : QPoint();
    const QPoint centre = QPoint(box.width() / 2, box.height() / 2) + shift;
    const bool enabled = DrawsEnabled(*this);
    if (!enabled)
        DrawArrow(painter, centre + QPoint(1, 1), direction_, ToQColor(clBtnHighlight));
    DrawArrow(painter, centre, direction_, ToQColor(enabled ? clBlack : clBtnShadow));
}

void TSpinButton::SetDown(bool down) {
    if (down == down_)
        return;
    down_ = down;
    if (down_)
        repeatTimer_->Start();
    else
        repeatTimer_->Stop();
    update();
}

void TSpinButton::RepeatTick() {
    // Another widget that grabs the mouse takes the release away from the arrow.
    if (QWidget* grabber = mouseGrabber(); grabber && grabber != this) {
        CancelHold();
        return;
    }
    if (down_)
        emit Step();
}
