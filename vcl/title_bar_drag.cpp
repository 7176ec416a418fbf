/*
 * Moves a window by a left drag on its title bar. Press first asks the compositor to do the move;
 * if the compositor takes it, nothing is tracked here. Otherwise Press records where the pointer
 * grabbed the frame and waits in the Pending stage. Move switches to Own once the drag distance is
 * passed and then moves the window itself. End returns to idle.
 */
#include "title_bar_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "compositor_move.h"

TTitleBarDrag::TTitleBarDrag() {
    FollowPointerButton();
}

void TTitleBarDrag::Press(const QWidget& window, const QPoint& globalPosition) {
    if (StartCompositorMove(window)) {
        stage_ = TStage::None;
        return;
    }
    stage_ = TStage::Pending;
    offset_ = globalPosition - window.frameGeometry().topLeft();
}

void TTitleBarDrag::Move(QWidget& window, const QMouseEvent& event) {
    if (stage_ == TStage::None)
        return;
    // If the left button is no longer held, the release was missed, so the drag stops here.
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        End();
        return;
    }
    const QPoint pointer = event.globalPosition().toPoint();
    if (stage_ == TStage::Pending) {
        // The window has not moved yet, so this gives the pointer's offset from where it was
        // pressed. A move of 3 right and 2 down gives a Manhattan length of 5.
        if ((pointer - window.frameGeometry().topLeft() - offset_).manhattanLength() < QApplication::startDragDistance())
            return;
        // Where the press came before the button was followed.
        if (StartCompositorMove(window)) {
            stage_ = TStage::None;
            return;
        }
        stage_ = TStage::Own;
    }
    // Subtracting the stored offset keeps the grabbed point under the pointer.
    window.move(pointer - offset_);
}

void TTitleBarDrag::End() {
    stage_ = TStage::None;
}
