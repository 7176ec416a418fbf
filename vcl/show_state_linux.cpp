/*
 * On Linux no starter asks for a state, so the window shows normally.
 */
#include "show_state.h"

TShowState StartUpShowState() {
    return TShowState::Normal;
}
