// TTitleBarDrag: the move of a window by a left drag on its title bar. A press waits for the
// pointer to pass the drag distance; then the window follows the pointer itself until the
// release, the point grabbed staying under the pointer. Natively on Wayland, where only the
// compositor places windows, the compositor's move is asked for at the press itself
// (compositor_move.h): asked once the pointer has passed the drag distance, it would lose the
// steps before. A plain click ends that move with its release, having moved nothing; a tap
// whose release has already come asks for none.
//
// Under X11 the window manager's move is not asked for: asked on the first motion past the
// drag distance, it comes too late for a quick flick, whose release may reach the program
// before the window manager takes the pointer, which then waits for a release that never
// comes, with the window glued to the pointer and the keyboard grabbed; and it follows the
// pointer from where it finds it, not from the press, so the window ends short of it.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

class TTitleBarDrag {
public:
    TTitleBarDrag();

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
