/*
 * Beep plays the sound set through SetBeepSound when one is set, else the system beep.
 */
#include "beep.h"

#include <QApplication>

namespace {

std::function<void()>& Sound() {
    static std::function<void()> sound;
    return sound;
}

}  // namespace

void Beep() {
    if (Sound())
        Sound()();
    else
        QApplication::beep();
}

void SetBeepSound(std::function<void()> sound) {
    Sound() = std::move(sound);
}
