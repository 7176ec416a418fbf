/*
 * Moves a window with the arrow keys by installing an application-wide filter for the length of
 * the move. Start records where the window stood and installs the filter; End forgets that point
 * and removes the filter. While the move runs, the window's key presses and releases are
 * swallowed, and a mouse press or the window's loss of activation ends the move.
 */
#include "keyboard_move.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

TKeyboardMove::TKeyboardMove(QWidget& window) : QObject(&window), window_(window) {}

void TKeyboardMove::Start() {
    // A second Start would overwrite the origin that Esc restores.
    if (Running())
        return;
    origin_ = window_.pos();
    qApp->installEventFilter(this);
}

// Keys reach the application's filters first at the window, then at the focused control.
bool TKeyboardMove::IsTheWindows(const QObject* watched) const {
    // A key event reaches its QWindow before its widgets, so both have to be caught.
    if (watched == window_.windowHandle())
        return true;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && widget->window() == &window_;
}

bool TKeyboardMove::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!IsTheWindows(watched))
            return false;
        HandleKey(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease:
        // Releases are swallowed too, so no control sees a release without its press.
        return IsTheWindows(watched);
    case QEvent::MouseButtonPress:
        // A press anywhere in the application ends the move and is still delivered.
        End();
        return false;
    case QEvent::ActivationChange:
        if (watched == &window_ && !window_.isActiveWindow())
            End();
        return false;
    default:
        return false;
    }
}

void TKeyboardMove::HandleKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left: window_.move(window_.pos() + QPoint(-Step, 0)); break;
    case Qt::Key_Right: window_.move(window_.pos() + QPoint(Step, 0)); break;
    case Qt::Key_Up: window_.move(window_.pos() + QPoint(0, -Step)); break;
    case Qt::Key_Down: window_.move(window_.pos() + QPoint(0, Step)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: End(); break;
    case Qt::Key_Escape:
        window_.move(*origin_);
        End();
        break;
    default: break;
    }
}

void TKeyboardMove::End() {
    origin_.reset();
    qApp->removeEventFilter(this);
}
