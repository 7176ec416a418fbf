#include "compositor_move.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include "window_system.h"

namespace {

constexpr std::uint32_t LeftButton = 0x110;  // BTN_LEFT

// Whether the left button is held, as a pointer object of its own on Qt's seat is told, on
// Qt's event queue: by the time Qt hands on a press, it has heard of any release after it.
class TLeftButton {
public:
    static TLeftButton& Instance() {
        static TLeftButton button;
        return button;
    }

    bool Held() const { return held_; }

private:
    TLeftButton() {
        auto* seat = static_cast<wl_seat*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_seat"));
        if (seat == nullptr)
            return;
        pointer_ = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(pointer_, &listener, this);
        // While Qt's connection is still there.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { Release(); });
    }

    void Release() {
        if (pointer_ != nullptr)
            wl_pointer_release(pointer_);
        pointer_ = nullptr;
        held_ = false;
    }

    static void OnButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button, std::uint32_t state) {
        if (button == LeftButton)
            static_cast<TLeftButton*>(data)->held_ = state == WL_POINTER_BUTTON_STATE_PRESSED;
    }
    static void OnEnter(void*, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {}
    static void OnLeave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
    static void OnMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
    static void OnFrame(void*, wl_pointer*) {}
    static void OnAxisSource(void*, wl_pointer*, std::uint32_t) {}
    static void OnAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
    static void OnAxisSteps(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
    static constexpr wl_pointer_listener listener{OnEnter,  OnLeave,      OnMotion,   OnButton,    OnAxis,
                                                  OnFrame, OnAxisSource, OnAxisStop, OnAxisSteps, OnAxisSteps};

    wl_pointer* pointer_ = nullptr;
    bool held_ = false;
};

}  // namespace

void FollowPointerButton() {
    if (RunsOnWayland())
        TLeftButton::Instance();
}

// Qt asks with the serial of the latest input event, the press's while the button is held.
bool StartCompositorMove(const QWidget& window) {
    return RunsOnWayland() && TLeftButton::Instance().Held() && window.windowHandle() != nullptr &&
           window.windowHandle()->startSystemMove();
}
