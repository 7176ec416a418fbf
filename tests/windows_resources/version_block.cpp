/*
 * Parses version-resource blocks recursively and reads their values. ReadVersionBlock bounds each
 * block to its own length, reads its key and value, then parses its children from the rest, each
 * again through ReadVersionBlock. Text and Words reinterpret the raw value bytes, and
 * ReadFixedFileInfo reads the thirteen little-endian words of the fixed part.
 */
#include "version_block.h"

#include "byte_reader.h"

#include <stdexcept>

namespace WindowsResources {

namespace {

constexpr std::size_t kBlockHeaderSize = 6;

}  // namespace

VersionBlock ReadVersionBlock(std::span<const std::uint8_t> bytes) {
    const std::uint16_t length = ByteReader(bytes).U16();
    // A length below the 6-byte header, or past the end of the bytes, is refused first, so every
    // read below stays inside this block.
    if (length < kBlockHeaderSize || length > bytes.size())
        throw std::runtime_error("version block claims " + std::to_string(length) + " bytes of " +
                                 std::to_string(bytes.size()));
    ByteReader block(bytes.first(length));
    block.U16();  // the length, read above
    const std::uint16_t valueLength = block.U16();
    VersionBlock result;
    result.isText = block.U16() == 1;
    result.key = block.ZeroTerminated();
    block.AlignTo32Bits();
    // For text blocks valueLength counts 16-bit characters, so it is doubled: a length of 5 takes
    // 10 bytes.
    const auto value = block.Take(result.isText ? valueLength * std::size_t{2} : valueLength);
    result.value.assign(value.begin(), value.end());
    block.AlignTo32Bits();
    while (!block.AtEnd()) {
        // Each child gets only the bytes up to its parent's end, so a child whose length overruns
        // its parent throws.
        const auto rest = bytes.subspan(block.Offset(), length - block.Offset());
        result.children.push_back(ReadVersionBlock(rest));
        // The parent moves on by the child's stored length, and the alignment then skips any
        // padding before the next child.
        block.Take(ByteReader(rest).U16());
        block.AlignTo32Bits();
    }
    return result;
}

std::u16string VersionBlock::Text() const {
    std::u16string text;
    for (const std::uint16_t word : Words()) {
        if (word == 0)
            break;
        text.push_back(static_cast<char16_t>(word));
    }
    return text;
}

std::vector<std::uint16_t> VersionBlock::Words() const {
    ByteReader reader(value);
    std::vector<std::uint16_t> words;
    // A trailing odd byte is left out, since a word needs two.
    while (value.size() - reader.Offset() >= 2)
        words.push_back(reader.U16());
    return words;
}

std::vector<std::u16string> VersionBlock::ChildKeys() const {
    std::vector<std::u16string> keys;
    for (const VersionBlock& child : children)
        keys.push_back(child.key);
    return keys;
}

FixedFileInfo ReadFixedFileInfo(std::span<const std::uint8_t> bytes) {
    // Any size but exactly 52 bytes is refused, so the thirteen reads below can neither fall short
    // nor leave bytes over.
    if (bytes.size() != kFixedFileInfoSize)
        throw std::runtime_error("the fixed part holds " + std::to_string(bytes.size()) + " bytes, not " +
                                 std::to_string(kFixedFileInfoSize));
    ByteReader reader(bytes);
    FixedFileInfo info;
    for (std::uint32_t* field :
         {&info.signature, &info.structureVersion, &info.fileVersionHigh, &info.fileVersionLow,
          &info.productVersionHigh, &info.productVersionLow, &info.flagsMask, &info.flags, &info.os,
          &info.fileType, &info.fileSubtype, &info.fileDateHigh, &info.fileDateLow})
        *field = reader.U32();
    return info;
}

}  // namespace WindowsResources
