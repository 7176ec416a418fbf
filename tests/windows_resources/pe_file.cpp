/*
 * Finds the resource tree of a Windows executable and flattens it into Resource values. Program
 * reads the headers once, at construction: it checks the MZ and PE signatures, takes the resource
 * directory's virtual address from the data directories and records each section's virtual range
 * and file offset. At then uses those ranges to turn virtual addresses into file bytes.
 * ReadProgramResources walks the three levels of type, name and language with ReadDirectory, then
 * reads each leaf's address and size to copy its data.
 */
#include "pe_file.h"

#include "byte_reader.h"

#include <stdexcept>
#include <string>

namespace WindowsResources {

namespace {

constexpr std::uint16_t kDosSignature = 0x5A4D;      // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;   // "PE\0\0"
constexpr std::uint16_t kPe32 = 0x10B;
constexpr std::uint16_t kPe32Plus = 0x20B;
constexpr std::size_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kHighBit = 0x80000000;

// Throws instead of letting subspan run past the end. An offset equal to the size gives an empty
// reader, whose first read then throws.
ByteReader ReaderAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size())
        throw std::runtime_error("offset " + std::to_string(offset) + " lies past the end of the bytes");
    return ByteReader(bytes.subspan(offset));
}

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
};

class Program {
public:
    explicit Program(std::span<const std::uint8_t> bytes) : bytes_(bytes) { ReadHeaders(); }

    std::uint32_t ResourceDirectory() const { return resourceDirectory_; }

    // The bytes from a virtual address on, to the end of the file.
    std::span<const std::uint8_t> At(std::uint32_t address) const {
        for (const Section& section : sections_) {
            // Subtracting only after the first test keeps the difference from wrapping. For
            // example, a section at 0x1000 with size 0x200 covers 0x1000 through 0x11FF.
            if (address >= section.virtualAddress && address - section.virtualAddress < section.virtualSize) {
                const std::size_t offset = section.rawOffset + (address - section.virtualAddress);
                // A section whose raw offset lies past the file ends the search with the same
                // error as an address that lies in no section.
                if (offset > bytes_.size())
                    break;
                return bytes_.subspan(offset);
            }
        }
        throw std::runtime_error("address " + std::to_string(address) + " lies in no section of the file");
    }

private:
    void ReadHeaders() {
        if (ByteReader(bytes_).U16() != kDosSignature)
            throw std::runtime_error("no MZ header: not a Windows executable");
        // At 0x3C the DOS header holds the file offset of the PE signature.
        const std::uint32_t peOffset = ReaderAt(bytes_, 0x3C).U32();
        ByteReader pe = ReaderAt(bytes_, peOffset);
        if (pe.U32() != kPeSignature)
            throw std::runtime_error("no PE header");
        pe.U16();  // machine
        const std::uint16_t sectionCount = pe.U16();
        pe.Take(12);  // time stamp, symbol table
        const std::uint16_t optionalHeaderSize = pe.U16();
        pe.U16();  // characteristics
        const std::size_t optionalHeader = pe.Offset();
        const std::uint16_t magic = pe.U16();
        if (magic != kPe32 && magic != kPe32Plus)
            throw std::runtime_error("unknown optional header " + std::to_string(magic));
        // The data directories start 96 bytes into a PE32 optional header and 112 bytes into a
        // PE32+ one. optionalHeader is counted from the PE signature, so peOffset is added back.
        ByteReader directories = ReaderAt(bytes_, peOffset + optionalHeader + (magic == kPe32Plus ? 112 : 96));
        // Each directory entry is 8 bytes, an address and a size. Skipping two entries lands on
        // the resource directory's address; its size is never read.
        directories.Take(8 * kResourceDirectoryIndex);
        resourceDirectory_ = directories.U32();
        if (resourceDirectory_ == 0)
            throw std::runtime_error("the executable has no resources");

        // The section table follows the optional header, whose size comes from the file header,
        // not from its magic.
        ByteReader table = ReaderAt(bytes_, peOffset + optionalHeader + optionalHeaderSize);
        for (std::uint16_t i = 0; i < sectionCount; ++i) {
            table.Take(8);  // name
            Section section;
            section.virtualSize = table.U32();
            section.virtualAddress = table.U32();
            table.U32();  // raw size
            section.rawOffset = table.U32();
            // With these 16 bytes, each section entry comes to 40 bytes in all.
            table.Take(16);
            sections_.push_back(section);
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::vector<Section> sections_;
    std::uint32_t resourceDirectory_ = 0;
};

struct DirectoryEntry {
    ResourceId id;
    std::uint32_t target = 0;  // an offset in the tree; with the high bit, of a subdirectory
};

// One level of the tree, at an offset from its root: its named entries, then its numbered ones.
std::vector<DirectoryEntry> ReadDirectory(std::span<const std::uint8_t> tree, std::uint32_t offset) {
    ByteReader reader = ReaderAt(tree, offset);
    reader.Take(12);  // characteristics, time stamp, version
    // Named and numbered entries lie one after the other, so a single loop reads both. The sum is
    // taken in size_t.
    const std::size_t count = std::size_t{reader.U16()} + reader.U16();
    std::vector<DirectoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t name = reader.U32();
        DirectoryEntry entry;
        entry.target = reader.U32();
        if (name & kHighBit) {
            // Without its high bit, a name points at a UTF-16 string that starts with its length
            // in characters instead of ending in a zero.
            ByteReader text = ReaderAt(tree, name & ~kHighBit);
            const std::uint16_t length = text.U16();
            for (std::uint16_t c = 0; c < length; ++c)
                entry.id.text.push_back(static_cast<char16_t>(text.U16()));
        } else {
            entry.id.number = static_cast<std::uint16_t>(name);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Subdirectory offsets carry the high bit. A target without it is a data entry, which may appear
// only below the language level.
std::uint32_t Subdirectory(const DirectoryEntry& entry) {
    if (!(entry.target & kHighBit))
        throw std::runtime_error("the resource tree has data where a directory belongs");
    return entry.target & ~kHighBit;
}

}  // namespace

std::vector<Resource> ReadProgramResources(std::span<const std::uint8_t> bytes) {
    const Program program(bytes);
    // Offsets inside the tree are counted from its root, so every ReadDirectory and ReaderAt below
    // is given tree. Data addresses are virtual and go back through At.
    const auto tree = program.At(program.ResourceDirectory());
    std::vector<Resource> resources;
    for (const DirectoryEntry& type : ReadDirectory(tree, 0)) {
        for (const DirectoryEntry& name : ReadDirectory(tree, Subdirectory(type))) {
            for (const DirectoryEntry& language : ReadDirectory(tree, Subdirectory(name))) {
                // A language entry must point at data and carry a number. A subdirectory or a
                // named entry at this level throws.
                if (language.target & kHighBit || !language.id.number)
                    throw std::runtime_error("the resource tree is deeper than type, name and language");
                ByteReader leaf = ReaderAt(tree, language.target);
                const std::uint32_t address = leaf.U32();
                const std::uint32_t size = leaf.U32();
                // Take throws if the stated size runs past the end of the file.
                const auto data = ByteReader(program.At(address)).Take(size);
                resources.push_back({type.id, name.id, *language.id.number, {data.begin(), data.end()}});
            }
        }
    }
    return resources;
}

}  // namespace WindowsResources
