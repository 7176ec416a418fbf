// A compiled Windows resource file (.res), as `windres -O res` and `rc` write it: a sequence of
// resources, each a header (its data size, its header size, type, name, memory flags, language)
// followed by its data, every header and every data block starting on a 32-bit boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace WindowsResources {

enum class ResourceType : std::uint16_t {
    Icon = 3,
    GroupIcon = 14,
    Version = 16,
};

// A resource's type or name: a number, or else a string.
struct ResourceId {
    std::optional<std::uint16_t> number;
    std::u16string text;

    bool operator==(const ResourceId&) const = default;
};

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;

    bool Is(ResourceType wanted) const { return type.number == static_cast<std::uint16_t>(wanted); }
};

// The resources of a .res file in their order, without the empty one that opens every such
// file. Throws std::runtime_error when the bytes end inside a resource.
std::vector<Resource> ReadResources(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace WindowsResources
