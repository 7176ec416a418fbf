#include "title_bar_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void TTitleBarDrag::Press(const QWidget& window, const QPoint& globalPosition) {
    stage_ = TStage::Pending;
    offset_ = globalPosition - window.frameGeometry().topLeft();
}

void TTitleBarDrag::Move(QWidget& window, const QMouseEvent& event) {
    if (stage_ == TStage::None)
        return;
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        End();
        return;
    }
    const QPoint pointer = event.globalPosition().toPoint();
    if (stage_ == TStage::Pending) {
        if ((pointer - window.frameGeometry().topLeft() - offset_).manhattanLength() < QApplication::startDragDistance())
            return;
        // The window catches up with the pointer first: the window system's move follows the
        // pointer from where it is now.
        window.move(pointer - offset_);
        const bool systemMove = window.windowHandle() != nullptr && window.windowHandle()->startSystemMove();
        stage_ = systemMove ? TStage::None : TStage::Own;
        return;
    }
    window.move(pointer - offset_);
}

void TTitleBarDrag::End() {
    stage_ = TStage::None;
}
