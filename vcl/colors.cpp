/*
 * Turns a TColor into a QColor: a value with kSystemColorFlag set names a system colour by its low
 * byte; any other is read as red, green and blue.
 */
#include "colors.h"

#include "system_colors.h"

namespace {

constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

}  // namespace

QColor ToQColor(TColor color) {
    const std::uint32_t value = color;
    if ((value & kSystemColorFlag) != 0)
        return SystemColor(static_cast<std::uint8_t>(value & 0xFFu));
    return RgbColorToQColor(value);
}

QColor RgbColorToQColor(std::uint32_t rgb) {
    // For example, 0x0000FF gives red 255, green 0, blue 0.
    return {static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)};
}
