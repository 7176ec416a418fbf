// The data of a version resource: a tree of blocks, VS_VERSIONINFO at its root. Each block is
// its length in bytes, the length of its value (in 16-bit characters for text, in bytes
// otherwise), its type (1 text, 0 binary), its key as zero-terminated UTF-16, then its value and
// its child blocks, each starting on a 32-bit boundary.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace WindowsResources {

struct VersionBlock {
    std::u16string key;
    bool isText = false;
    std::vector<std::uint8_t> value;
    std::vector<VersionBlock> children;

    // The value as text, up to its terminating zero.
    std::u16string Text() const;
    // The value as 16-bit words.
    std::vector<std::uint16_t> Words() const;
    std::vector<std::u16string> ChildKeys() const;
};

// The block at the start of `bytes` (which may go on past its end), with all its children.
// Throws std::runtime_error when a block's lengths do not fit the bytes.
VersionBlock ReadVersionBlock(std::span<const std::uint8_t> bytes);

// The fixed part of VS_VERSIONINFO (VS_FIXEDFILEINFO), the value of the root block.
struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t structureVersion = 0;
    std::uint32_t fileVersionHigh = 0;
    std::uint32_t fileVersionLow = 0;
    std::uint32_t productVersionHigh = 0;
    std::uint32_t productVersionLow = 0;
    std::uint32_t flagsMask = 0;
    std::uint32_t flags = 0;
    std::uint32_t os = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateHigh = 0;
    std::uint32_t fileDateLow = 0;
};

inline constexpr std::size_t kFixedFileInfoSize = 52;

FixedFileInfo ReadFixedFileInfo(std::span<const std::uint8_t> bytes);

}  // namespace WindowsResources
