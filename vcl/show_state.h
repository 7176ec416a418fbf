// The state a program's main window is first shown in, as whoever started the program asked
// for it. On Windows that is the show command of the process's start-up information (what
// `start /min`, `start /max` or a shortcut's "Run: Minimised" set); elsewhere no starter asks,
// and the window is shown normally.
#pragma once

#include <cstdint>

class QWidget;

enum class TShowState : std::uint8_t { Normal, MinimizedNotActivated, Maximized };

// The state the program was started with (show_state_linux.cpp, show_state_windows.cpp).
TShowState StartUpShowState();

// The state a show command asks for: 7 (minimised, not activated) and 3 (maximised); any other
// shows the window normally.
TShowState ShowStateOfCommand(std::uint16_t command);

// Shows a hidden top-level window in state.
void ShowInState(QWidget& window, TShowState state);
