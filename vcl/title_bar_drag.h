// TTitleBarDrag: the move of a window by a left drag on its title bar. A press waits for the
// pointer to pass the drag distance before it moves the window: by the window system's move
// where there is one, else by following the pointer itself until the release.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

class TTitleBarDrag {
public:
    // A left press on the bar, at a point of window.
    void Press(const QWidget& window, const QPoint& globalPosition);
    // A pointer motion while window has the mouse.
    void Move(QWidget& window, const QMouseEvent& event);
    void End();

private:
    enum class TStage { None, Pending, Own };
    TStage stage_ = TStage::None;
    QPoint offset_;
};
