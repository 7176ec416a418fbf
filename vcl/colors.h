// Colours: plain ones as they are, system ones as the system gives them (system_colors.h).
#pragma once

#include <QColor>

#include <cstdint>

#include "vcl_types.h"

QColor ToQColor(TColor color);

// A colour stored as red, green and blue in the low three bytes, red lowest: a plain colour
// value of the layer, and the system's colour values on Windows.
QColor RgbColorToQColor(std::uint32_t rgb);
