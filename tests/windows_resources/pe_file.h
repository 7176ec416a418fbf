// The resources of a Windows executable (PE32 or PE32+): the tree of type, name and language
// that its resource directory holds, read into the form of a .res file's resources.
#pragma once

#include "res_file.h"

#include <cstdint>
#include <span>
#include <vector>

namespace WindowsResources {

// Throws std::runtime_error when the bytes are no executable or its tree does not fit them.
std::vector<Resource> ReadProgramResources(std::span<const std::uint8_t> bytes);

}  // namespace WindowsResources
