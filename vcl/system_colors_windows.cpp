#include "system_colors.h"

// Without wingdi.h, whose DEFAULT_CHARSET and ANSI_CHARSET macros would replace the layer's own.
#define NOGDI
#include <windows.h>

#include "colors.h"

// The system's colour indices are the layer's own: COLOR_BTNFACE is 0x0F.
QColor SystemColor(std::uint8_t index) {
    return RgbColorToQColor(GetSysColor(index));
}
