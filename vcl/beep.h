// The system's default beep, the only feedback the program gives on a refused key.
// Tests replace the sound to count beeps.
#pragma once

#include <functional>

void Beep();

// Replaces what Beep does; an empty function restores the default (QApplication::beep).
void SetBeepSound(std::function<void()> sound);
