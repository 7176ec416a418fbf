// The directory of the images of an icon, in its two forms: an .ico file (ICONDIR, then one
// 16-byte entry per image giving where in the file the image lies) and a group-icon resource
// (GRPICONDIR, then one 14-byte entry per image naming the icon resource that holds it).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace WindowsResources {

struct IconImageEntry {
    int width = 0;  // 0 in the entry stands for 256, as here
    int height = 0;
    int colorCount = 0;  // 0 for 256 colours or more
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t size = 0;
    // The offset of the image in an .ico file; the number of its icon resource in a group.
    std::uint32_t where = 0;
};

std::vector<IconImageEntry> ReadGroupIcon(std::span<const std::uint8_t> bytes);
std::vector<IconImageEntry> ReadIconFileDirectory(std::span<const std::uint8_t> bytes);

}  // namespace WindowsResources
