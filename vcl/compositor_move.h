// The compositor's move of a window by the pointer, natively on Wayland, where the compositor
// alone places windows. The compositor moves the window from where the pointer is when the
// request reaches it, and takes a request for the latest button's serial: asked at the press,
// while the button is held, the move keeps the point grabbed under the pointer. Asked once the
// release has come, some compositors (sway) would start a move that no release ends, so then
// it is not asked at all.
#pragma once

class QWidget;

// To be called once the application exists, before the presses it is to tell of: follows the
// pointer's left button from then on. Does nothing off Wayland.
void FollowPointerButton();

// At a left press on window, or a drag from one: asks the compositor to move window and
// returns true while the button is held. Returns false off Wayland, and once the release has
// come.
bool StartCompositorMove(const QWidget& window);
