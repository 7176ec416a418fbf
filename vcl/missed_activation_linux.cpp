#include "missed_activation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The X window that takes the keys: the focus window, or where the focus follows the pointer,
// the top-level window under it.
xcb_window_t KeyboardWindow(xcb_connection_t* connection) {
    const TReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (focus == nullptr)
        return XCB_WINDOW_NONE;
    if (focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT)
        return focus->focus;
    const TReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, Root(connection)), nullptr), &std::free);
    return pointer != nullptr ? pointer->child : xcb_window_t{XCB_WINDOW_NONE};
}

QWindow* ProgramWindow(xcb_window_t id) {
    if (id == XCB_WINDOW_NONE)
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() != nullptr && window->isVisible() && static_cast<xcb_window_t>(window->winId()) == id)
            return window;
    return nullptr;
}

}  // namespace

void CatchMissedActivations(QObject& context) {
    // Wayland's compositor reports every activation; Qt's offscreen platform offers the X11
    // interface too, without a connection.
    auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* const connection = x11->connection();
    // Queued: once Qt has finished with the deactivation.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &context,
        [connection](QWindow* focus) {
            if (focus != nullptr || QGuiApplication::focusWindow() != nullptr)
                return;
            if (QWindow* window = ProgramWindow(KeyboardWindow(connection)))
                QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                    window, Qt::ActiveWindowFocusReason);
        },
        Qt::QueuedConnection);
}
