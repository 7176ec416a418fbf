// The system's colours, by the index a system colour value carries (clBtnFace is index 0x0F):
// on Linux those of the classic Windows standard scheme, on Windows the user's own, as the
// system gives them at the moment of asking, so that a theme or a high-contrast setting applies.
#pragma once

#include <QColor>

#include <cstdint>

QColor SystemColor(std::uint8_t index);
