// TWaylandActivation: activating one of the program's windows on Wayland with a token that
// the compositor grants. Qt asks for its tokens with the serial of the latest input event,
// which is a button's release when that has already arrived, and compositors such as mutter
// accept only a press's serial or that of the keyboard focus's arrival. This asks for the token
// on behalf of the window that has the keyboard focus, with the serial of the focus's arrival
// there, which its own keyboard object on the program's seat is told of.
//
// Everything here is on Qt's event queue, so that tokens come back in the order they were
// asked for, Qt's and these alike, and the activation asked for last is the one made last.
//
// Qt counts a window as active once a round trip that follows the keyboard's arrival ends, and
// then only if the window differs from the one it counts as active already. When the
// compositor answers late, the keyboard may leave that window and come back before the round
// trip ends (GNOME Shell activating the main window just after the modal dialog took the
// keyboard from it), and Qt reports nothing. An arrival at the window Qt counts as active is
// therefore told on here.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

#include "activation_handoff.h"

struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct xdg_activation_v1;
struct xdg_activation_token_v1;

class TWaylandActivation {
public:
    // The one for Qt's connection, made on first use. Its first use should come before the
    // activations it is to hand over: the keyboard's arrivals are followed from then on.
    static TWaylandActivation& Instance();
    ~TWaylandActivation();
    TWaylandActivation(const TWaylandActivation&) = delete;
    TWaylandActivation& operator=(const TWaylandActivation&) = delete;

    // When the keyboard focus is on `from`, asks the compositor to activate `to` on its behalf
    // and returns true; returns false when it cannot.
    bool HandOver(QWidget& from, QWidget& to);
    // From now on, tells `unreported` of an arrival of the keyboard that Qt does not report.
    void TellUnreportedActivations(TUnreportedActivation unreported);
    // Lets go of everything on Qt's connection, before the connection goes; hands nothing
    // over from then on.
    void Release();

    // What the listeners are told.
    void KeyboardEntered(wl_surface* surface, unsigned serial);
    void KeyboardLeft(wl_surface* surface);
    void GlobalAnnounced(unsigned name, const char* interface);
    void TokenDone(xdg_activation_token_v1* token, const char* text);

private:
    TWaylandActivation();

    wl_seat* seat_ = nullptr;
    wl_registry* registry_ = nullptr;
    xdg_activation_v1* activation_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* focus_ = nullptr;
    unsigned focusSerial_ = 0;
    std::map<xdg_activation_token_v1*, QPointer<QWidget>> pending_;
    TUnreportedActivation unreported_ = nullptr;
};
