// Whether the screen can show the program's windows at all. Qt draws a window into an image of
// the screen's pixel format, and has none for fewer than 15 bits a pixel (8-bit palette
// displays): such windows stay black, and every paint fails with a warning on stderr.
#pragma once

// Needs the Qt application to exist. When the screen cannot show windows, says so on stderr,
// once, and returns false.
bool ScreenShowsWindows();
