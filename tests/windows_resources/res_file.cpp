/*
 * Reads a .res file resource by resource with a single ByteReader, dropping the opening entry, and
 * reads whole files into bytes. ReadResource leaves the reader on the next 32-bit boundary after
 * each data block. That lets the loop in ReadResources call it again and again until the bytes run
 * out.
 */
#include "res_file.h"

#include "byte_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace WindowsResources {

namespace {

constexpr std::uint16_t kNumberMarker = 0xFFFF;

// An id that starts with 0xFFFF is a number held in the next word. Otherwise the first word is
// already the first character of a zero-terminated string, and an empty string takes just its
// zero.
ResourceId ReadId(ByteReader& reader) {
    const std::uint16_t first = reader.U16();
    if (first == kNumberMarker)
        return {reader.U16(), {}};
    std::u16string text;
    for (auto c = static_cast<char16_t>(first); c != 0; c = static_cast<char16_t>(reader.U16()))
        text.push_back(c);
    return {std::nullopt, text};
}

Resource ReadResource(ByteReader& reader) {
    const std::size_t start = reader.Offset();
    const std::uint32_t dataSize = reader.U32();
    const std::uint32_t headerSize = reader.U32();
    Resource resource;
    resource.type = ReadId(reader);
    resource.name = ReadId(reader);
    reader.AlignTo32Bits();
    reader.U32();  // data version
    reader.U16();  // memory flags
    resource.language = reader.U16();
    reader.U32();  // version
    reader.U32();  // characteristics
    // Comparing the bytes read with the header's own size catches a misread id or a different
    // header layout before any data is taken from the wrong place.
    if (reader.Offset() - start != headerSize)
        throw std::runtime_error("resource header at offset " + std::to_string(start) + " claims " +
                                 std::to_string(headerSize) + " bytes but holds " +
                                 std::to_string(reader.Offset() - start));
    const auto data = reader.Take(dataSize);
    resource.data.assign(data.begin(), data.end());
    reader.AlignTo32Bits();
    return resource;
}

// The opening entry has type and name both numbered 0 and holds no data. An id given as a string
// has no number, so it never matches.
bool IsOpeningEntry(const Resource& resource) {
    return resource.type.number == 0 && resource.name.number == 0 && resource.data.empty();
}

}  // namespace

std::vector<Resource> ReadResources(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    std::vector<Resource> resources;
    while (!reader.AtEnd()) {
        Resource resource = ReadResource(reader);
        if (!IsOpeningEntry(resource))
            resources.push_back(std::move(resource));
    }
    return resources;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace WindowsResources
