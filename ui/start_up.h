// The program's start-up, up to its message loop: the application's title, then the main
// window Form1 and, hidden, the About dialog Fapropos. The program's entry runs it, and so do
// whatever must start the program exactly as it starts.
#pragma once

#include <functional>

// Needs the one application object to exist.
void StartUp();

// The whole program: the window system and the session bus chosen, the application object
// made, the screen checked, StartUp(), then the message loop until the program ends. Returns
// the program's exit status. beforeLoop, when given, runs just before the loop.
int RunProgram(const std::function<void()>& beforeLoop = {});
