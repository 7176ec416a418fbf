#include "system_colors.h"

// The classic standard scheme.
QColor SystemColor(std::uint8_t index) {
    switch (index) {
    case 0x02: return {0, 0, 128};        // active caption
    case 0x03: return {128, 128, 128};    // inactive caption
    case 0x05: return {255, 255, 255};    // window
    case 0x08: return {0, 0, 0};          // window text
    case 0x09: return {255, 255, 255};    // caption text
    case 0x0F: return {192, 192, 192};    // button face
    case 0x10: return {128, 128, 128};    // button shadow
    case 0x13: return {192, 192, 192};    // inactive caption text
    case 0x14: return {255, 255, 255};    // button highlight
    case 0x15: return {0, 0, 0};          // 3D dark shadow
    default: return {0, 0, 0};
    }
}
