/*
 * Hands keyboard activation from one of the program's windows to another on Wayland. It opens its
 * own keyboard object on Qt's seat to track which surface has focus and the serial of that focus's
 * arrival. It also watches the registry so it can bind xdg_activation_v1. HandOver asks for a
 * token using that serial, and TokenDone uses the token to activate the waiting window. The free
 * functions pass the C listener callbacks on to the single instance.
 */
#include "wayland_activation_linux.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <unistd.h>
#include <wayland-client.h>

#include <cstring>

#include "xdg-activation-v1-client-protocol.h"

namespace {

// Data is the instance pointer given to every add_listener call below.
TWaylandActivation& Of(void* data) { return *static_cast<TWaylandActivation*>(data); }

// The keymap itself is not used, but its file descriptor belongs to the receiver, so it is closed.
void OnKeymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
void OnEnter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*) {
    Of(data).KeyboardEntered(surface, serial);
}
void OnLeave(void* data, wl_keyboard*, uint32_t, wl_surface* surface) { Of(data).KeyboardLeft(surface); }
// These no-op handlers fill the listener slots whose events are not needed. Only the keyboard's
// arrivals and departures matter here.
void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener keyboardListener{OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

void OnGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
    Of(data).GlobalAnnounced(name, interface);
}
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener{OnGlobal, OnGlobalRemoved};

void OnTokenDone(void* data, xdg_activation_token_v1* token, const char* text) { Of(data).TokenDone(token, text); }
const xdg_activation_token_v1_listener tokenListener{OnTokenDone};

// This can be null, and every caller checks for that.
QPlatformNativeInterface* Native() { return QGuiApplication::platformNativeInterface(); }

// Null until the window is shown, and again once it is hidden.
wl_surface* SurfaceOf(QWidget& window) {
    QWindow* const handle = window.windowHandle();
    if (Native() == nullptr || handle == nullptr)
        return nullptr;
    return static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", handle));
}

// The shown top-level window on that surface, or null.
QWidget* WindowOf(wl_surface* surface) {
    // This is a linear search: it fetches the surface of every visible top-level window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && SurfaceOf(*window) == surface)
            return window;
    return nullptr;
}

// Qt's connection goes with the application, while this instance lasts until the program's
// exit: its objects on that connection go first.
void ReleaseInstance() { TWaylandActivation::Instance().Release(); }

}  // namespace

TWaylandActivation& TWaylandActivation::Instance() {
    // The instance is built on its first call and destroyed at program exit, which is after the
    // application is gone. That is why the post routine below releases the Wayland objects
    // earlier.
    static TWaylandActivation instance;
    return instance;
}

TWaylandActivation::TWaylandActivation() {
    // If there is no native interface, display or seat, every pointer stays null. HandOver then
    // always returns false.
    if (Native() == nullptr)
        return;
    auto* const display = static_cast<wl_display*>(Native()->nativeResourceForIntegration("wl_display"));
    seat_ = static_cast<wl_seat*>(Native()->nativeResourceForIntegration("wl_seat"));
    if (display == nullptr || seat_ == nullptr)
        return;
    registry_ = wl_display_get_registry(display);
    // The registry announces its globals, including the activation global, when the display is
    // next dispatched.
    wl_registry_add_listener(registry_, &registryListener, this);
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &keyboardListener, this);
    // Flushing sends the new requests right away instead of leaving them until the next flush.
    wl_display_flush(display);
    qAddPostRoutine(ReleaseInstance);
}

TWaylandActivation::~TWaylandActivation() {
    Release();
}

void TWaylandActivation::Release() {
    // Tokens that are still pending are dropped without making any activation.
    for (const auto& [token, window] : pending_)
        xdg_activation_token_v1_destroy(token);
    pending_.clear();
    if (keyboard_ != nullptr)
        wl_keyboard_release(keyboard_);
    if (activation_ != nullptr)
        xdg_activation_v1_destroy(activation_);
    if (registry_ != nullptr)
        wl_registry_destroy(registry_);
    // Clearing every pointer makes a second Release harmless. This matters because the post
    // routine and then the destructor both call it.
    keyboard_ = nullptr;
    activation_ = nullptr;
    registry_ = nullptr;
    seat_ = nullptr;
    focus_ = nullptr;
    unreported_ = nullptr;
}

void TWaylandActivation::GlobalAnnounced(unsigned name, const char* interface) {
    // Only the first announcement is bound, and it is bound at version 1.
    if (activation_ == nullptr && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation_ = static_cast<xdg_activation_v1*>(wl_registry_bind(registry_, name, &xdg_activation_v1_interface, 1));
}

void TWaylandActivation::KeyboardEntered(wl_surface* surface, unsigned serial) {
    focus_ = surface;
    focusSerial_ = serial;
    QWidget* const window = unreported_ != nullptr ? WindowOf(surface) : nullptr;
    // The callback runs only when Qt already treats this window as focused, because in that case
    // Qt reports nothing itself.
    if (window != nullptr && QGuiApplication::focusWindow() == window->windowHandle())
        unreported_(*window);
}

void TWaylandActivation::TellUnreportedActivations(TUnreportedActivation unreported) {
    unreported_ = unreported;
}

void TWaylandActivation::KeyboardLeft(wl_surface* surface) {
    // A leave for a different surface means focus has already moved elsewhere, so it is ignored. A
    // null surface clears focus in any case.
    if (surface == focus_ || surface == nullptr)
        focus_ = nullptr;
}

bool TWaylandActivation::HandOver(QWidget& from, QWidget& to) {
    wl_surface* const fromSurface = SurfaceOf(from);
    // The focus serial is only valid for the surface that has focus, so `from` must have the
    // keyboard, and `to` must be shown.
    if (activation_ == nullptr || fromSurface == nullptr || focus_ != fromSurface || SurfaceOf(to) == nullptr)
        return false;
    xdg_activation_token_v1* const token = xdg_activation_v1_get_activation_token(activation_);
    xdg_activation_token_v1_add_listener(token, &tokenListener, this);
    xdg_activation_token_v1_set_serial(token, focusSerial_, seat_);
    xdg_activation_token_v1_set_surface(token, fromSurface);
    xdg_activation_token_v1_commit(token);
    // The QPointer shows in TokenDone whether `to` was deleted in the meantime.
    pending_.emplace(token, &to);
    return true;
}

// The window may have been hidden meanwhile, its surface gone.
void TWaylandActivation::TokenDone(xdg_activation_token_v1* token, const char* text) {
    const auto entry = pending_.find(token);
    if (entry == pending_.end())
        return;
    // If the target has gone or has no surface, the token is destroyed without activating
    // anything.
    wl_surface* const surface = entry->second.isNull() ? nullptr : SurfaceOf(*entry->second);
    if (surface != nullptr)
        xdg_activation_v1_activate(activation_, text, surface);
    xdg_activation_token_v1_destroy(token);
    pending_.erase(entry);
}
