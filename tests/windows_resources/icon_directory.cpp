/*
 * Reads the directory at the head of an icon, in either of its two forms, into one entry per
 * image. Both forms share a 6-byte header and the first twelve bytes of each entry. ReadDirectory
 * walks them and hands the reader to a lambda for the last field of each entry.
 */
#include "icon_directory.h"

#include "byte_reader.h"

#include <stdexcept>

namespace WindowsResources {

namespace {

constexpr std::uint16_t kIconKind = 1;

// A byte cannot hold 256, so a stored 0 stands for it, while 32 stays 32.
int Dimension(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

IconImageEntry ReadSizes(ByteReader& reader) {
    IconImageEntry entry;
    entry.width = Dimension(reader.U8());
    entry.height = Dimension(reader.U8());
    entry.colorCount = reader.U8();
    reader.U8();  // reserved
    entry.planes = reader.U16();
    entry.bitsPerPixel = reader.U16();
    entry.size = reader.U32();
    return entry;
}

template <typename ReadWhere>
std::vector<IconImageEntry> ReadDirectory(std::span<const std::uint8_t> bytes, ReadWhere readWhere) {
    ByteReader reader(bytes);
    reader.U16();  // reserved
    if (reader.U16() != kIconKind)
        throw std::runtime_error("not an icon directory");
    // The stored count sizes the vector up front. If the count claims more entries than the bytes
    // hold, a later read throws rather than returning fewer entries.
    std::vector<IconImageEntry> entries(reader.U16());
    for (IconImageEntry& entry : entries) {
        entry = ReadSizes(reader);
        entry.where = readWhere(reader);
    }
    return entries;
}

}  // namespace

std::vector<IconImageEntry> ReadGroupIcon(std::span<const std::uint8_t> bytes) {
    // In a group icon the last field is a 16-bit resource number, widened to match the 32-bit
    // offset of an .ico entry.
    return ReadDirectory(bytes, [](ByteReader& reader) { return std::uint32_t{reader.U16()}; });
}

std::vector<IconImageEntry> ReadIconFileDirectory(std::span<const std::uint8_t> bytes) {
    return ReadDirectory(bytes, [](ByteReader& reader) { return reader.U32(); });
}

}  // namespace WindowsResources
