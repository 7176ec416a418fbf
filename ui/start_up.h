// The program's start-up, up to its message loop: the application's title, then the main
// window Form1 and, hidden, the About dialog Fapropos. The program's entry runs it, and so do
// whatever must start the program exactly as it starts.
#pragma once

// Needs the one application object to exist.
void StartUp();
