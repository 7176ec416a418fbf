#include "compositor_move.h"

// Windows places its windows where the program asks.
void FollowPointerButton() {}

bool StartCompositorMove(const QWidget&) {
    return false;
}
