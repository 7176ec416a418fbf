/*
 * Draws a spin arrow button and turns its presses into steps. TPressTracker decides when the
 * button is down and when a press ends in a click. A click emits Step at once, and a change of the
 * down state starts or stops the repeat timer, whose ticks emit further Steps while the button
 * stays down. Painting reads the same down state, so a held button is drawn sunken with its arrow
 * moved one pixel down and right.
 */
#include "spin_button.h"

#include <QPainter>

#include "colors.h"
#include "control.h"
#include "frame_3d.h"
#include "press_tracker.h"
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
    // With centre y 4 the rows are 3, 4 and 5, and an Up arrow's rows are 1, 3 and 5 pixels wide,
    // since both corners of the QRect are inclusive.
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
    : QWidget(parent), direction_(direction), press_(new TPressTracker(this)), repeatTimer_(new TRepeatTimer(this)) {
    // The button never takes the focus; the spin field hands it to its text part when Pressed
    // arrives.
    setFocusPolicy(Qt::NoFocus);
    connect(press_, &TPressTracker::Pressed, this, &TSpinButton::Pressed);
    connect(press_, &TPressTracker::DownChanged, this, &TSpinButton::DownChanged);
    // A press released with the pointer on the button makes one step.
    connect(press_, &TPressTracker::Clicked, this, &TSpinButton::Step);
    connect(repeatTimer_, &TRepeatTimer::Tick, this, &TSpinButton::RepeatTick);
}

bool TSpinButton::IsDown() const {
    return press_->IsDown();
}

void TSpinButton::CancelHold() {
    press_->Cancel();
}

void TSpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    const bool down = IsDown();
    if (down)
        DrawPressedFace(painter, box);
    else
        DrawRaisedFace(painter, box);
    const QPoint shift = down ? QPoint(kPressedShift, kPressedShift) : QPoint();
    // For a 15 by 9 button that is not pressed, the centre is (7, 4).
    const QPoint centre = QPoint(box.width() / 2, box.height() / 2) + shift;
    const bool enabled = DrawsEnabled(*this);
    // A disabled arrow is drawn twice: a highlight copy one pixel down and right, then the
    // shadow-coloured arrow over it.
    if (!enabled)
        DrawArrow(painter, centre + QPoint(1, 1), direction_, ToQColor(clBtnHighlight));
    DrawArrow(painter, centre, direction_, ToQColor(enabled ? clBlack : clBtnShadow));
}

void TSpinButton::DownChanged(bool down) {
    // Start restarts the rhythm, so every new hold waits FirstDelay before its first repeat.
    if (down)
        repeatTimer_->Start();
    else
        repeatTimer_->Stop();
    update();
}

void TSpinButton::RepeatTick() {
    // A tick that finds the button no longer down, or the mouse no longer kept by the tracker,
    // makes no step.
    if (press_->KeepsTheMouse() && IsDown())
        emit Step();
}
