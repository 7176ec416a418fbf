// A cursor over the little-endian bytes of a compiled resource, that refuses to read past
// their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace WindowsResources {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    bool AtEnd() const { return offset_ >= bytes_.size(); }

    std::uint8_t U8() { return Take(1)[0]; }

    std::uint16_t U16() {
        const auto b = Take(2);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }

    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | std::uint32_t{U16()} << 16;
    }

    // A UTF-16 string up to its terminating zero, which is read but not kept.
    std::u16string ZeroTerminated() {
        std::u16string text;
        for (char16_t c = static_cast<char16_t>(U16()); c != 0; c = static_cast<char16_t>(U16()))
            text.push_back(c);
        return text;
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > bytes_.size() - offset_)
            throw std::runtime_error("resource data ends " + std::to_string(count) +
                                     " bytes too early at offset " + std::to_string(offset_));
        const auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

    // Moves on to the next 32-bit boundary, counted from the start of the bytes; padding at the
    // very end may be missing.
    void AlignTo32Bits() { offset_ = std::min(bytes_.size(), (offset_ + 3) & ~std::size_t{3}); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace WindowsResources
