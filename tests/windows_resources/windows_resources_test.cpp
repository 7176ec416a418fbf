// The program's Windows resource script, compiled by windres into a .res file beforehand (see
// tests/CMakeLists.txt), read back: the icon, the version block and nothing else. The same
// checks go for the resources of the Windows program built with it, when PELMIRA_RESOURCE_FILE
// names the program (tests/windows/).
#include "icon_directory.h"
#include "pe_file.h"
#include "res_file.h"
#include "version_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace WindowsResources;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The version block's translation pair; the string table key checked below, "040C04E4", is these
// two values written together as eight hex digits.
constexpr std::uint16_t kFrench = 0x040C;
constexpr std::uint16_t kWesternEuropeanCodePage = 0x04E4;
constexpr std::uint32_t kVersionSignature = 0xFEEF04BD;
constexpr std::uint32_t kWindows32 = 4;
constexpr std::uint32_t kApplication = 1;
constexpr std::size_t kBitmapHeaderSize = 40;

// What a resource is, in one line: "type/name/language".
std::string Describe(const Resource& resource) {
    // A numbered id prints as its number; a named one has each code unit converted to a char.
    const auto id = [](const ResourceId& id) {
        return id.number ? std::to_string(*id.number) : std::string(id.text.begin(), id.text.end());
    };
    char language[8];
    // Four uppercase hex digits and the terminator fit the buffer for any 16-bit language, so
    // 0x040C gives "040C".
    std::snprintf(language, sizeof language, "%04X", resource.language);
    return id(resource.type) + "/" + id(resource.name) + "/" + language;
}

// The resources of the compiled script, or of the program named in PELMIRA_RESOURCE_FILE.
std::vector<Resource> ResourcesUnderTest() {
    // When the variable is set the bytes are read as a program image, otherwise as the compiled
    // .res file.
    const char* program = std::getenv("PELMIRA_RESOURCE_FILE");
    if (program)
        return ReadProgramResources(ReadFileBytes(program));
    return ReadResources(ReadFileBytes(PELMIRA_COMPILED_RESOURCES));
}

class CompiledResourceScript : public ::testing::Test {
protected:
    void SetUp() override { resources_ = ResourcesUnderTest(); }

    // Returns the first resource of that type and name, whatever its language; throwing rather
    // than returning an end iterator turns a missing resource into a test failure.
    const Resource& Find(ResourceType type, const ResourceId& name) const {
        const auto found = std::find_if(resources_.begin(), resources_.end(), [&](const Resource& r) {
            return r.Is(type) && r.name == name;
        });
        if (found == resources_.end())
            throw std::runtime_error("no such resource in the compiled script");
        return *found;
    }

    // The version resource is named by the number 1; {1, {}} is a numbered id with no text.
    VersionBlock Version() const { return ReadVersionBlock(Find(ResourceType::Version, {1, {}}).data); }

    std::vector<Resource> resources_;
};

TEST_F(CompiledResourceScript, HoldsTheIconItsGroupAndTheVersionBlockAllInFrench) {
    std::vector<std::string> described;
    for (const Resource& resource : resources_)
        described.push_back(Describe(resource));
    // Types 3, 14 and 16 are the standard icon, group icon and version resource types; the matcher
    // requires exactly these three in any order.
    EXPECT_THAT(described, UnorderedElementsAre("3/1/040C", "14/MAINICON/040C", "16/1/040C"));
}

TEST_F(CompiledResourceScript, MainIconIsTheOneImageOfTheIconFile) {
    const std::vector<IconImageEntry> group =
        ReadGroupIcon(Find(ResourceType::GroupIcon, {std::nullopt, u"MAINICON"}).data);
    ASSERT_EQ(group.size(), 1u);
    const IconImageEntry& entry = group[0];
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.bitsPerPixel, 8);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.colorCount, 0) << "a 256-colour palette is counted as 0";

    // In a group icon entry where holds the icon resource's number; in an icon file's directory
    // the same field is a byte offset, as used below.
    const Resource& image = Find(ResourceType::Icon, {static_cast<std::uint16_t>(entry.where), {}});
    EXPECT_EQ(image.data.size(), entry.size);
    const std::size_t palette = 256 * 4;
    const std::size_t pixels = 32 * 32;
    const std::size_t mask = 32 * 4;  // 1 bit a pixel, rows of 32 bits
    // A 32 by 32 image at 8 bits a pixel: 40 + 1024 + 1024 + 128 = 2216 bytes.
    EXPECT_EQ(image.data.size(), kBitmapHeaderSize + palette + pixels + mask);

    const std::vector<std::uint8_t> iconFile = ReadFileBytes(PELMIRA_ICONS_DIR "/mainicon.ico");
    const std::vector<IconImageEntry> fileImages = ReadIconFileDirectory(iconFile);
    ASSERT_EQ(fileImages.size(), 1u);
    // Checked first so that a bad directory fails the test instead of making subspan run past the
    // file.
    ASSERT_LE(fileImages[0].where + fileImages[0].size, iconFile.size());
    const auto fileImage = std::span(iconFile).subspan(fileImages[0].where, fileImages[0].size);
    // The icon resource must be byte for byte the image stored in the icon file.
    EXPECT_TRUE(std::ranges::equal(image.data, fileImage));
}

TEST_F(CompiledResourceScript, FixedPartGivesVersion1000OfAWindowsApplication) {
    const VersionBlock root = Version();
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    EXPECT_FALSE(root.isText);
    const FixedFileInfo fixed = ReadFixedFileInfo(root.value);
    EXPECT_EQ(fixed.signature, kVersionSignature);
    // The high word holds the major number and the low word the minor, so 0x00010000 reads 1.0.
    EXPECT_EQ(fixed.fileVersionHigh, 0x00010000u) << "1.0";
    EXPECT_EQ(fixed.fileVersionLow, 0u) << ".0.0";
    EXPECT_EQ(fixed.productVersionHigh, 0x00010000u);
    EXPECT_EQ(fixed.productVersionLow, 0u);
    EXPECT_EQ(fixed.flagsMask, 0x3Fu);
    EXPECT_EQ(fixed.flags, 0u);
    EXPECT_EQ(fixed.os, kWindows32);
    EXPECT_EQ(fixed.fileType, kApplication);
    EXPECT_EQ(fixed.fileSubtype, 0u);
}

TEST_F(CompiledResourceScript, OneFrenchStringTableHoldsTheIdentityInOrder) {
    const VersionBlock root = Version();
    // Both blocks, in this order; ASSERT stops the test before children[0] is read from a shorter
    // list.
    ASSERT_THAT(root.ChildKeys(), ElementsAre(u"StringFileInfo", u"VarFileInfo"));
    const VersionBlock& stringFileInfo = root.children[0];
    ASSERT_THAT(stringFileInfo.ChildKeys(), ElementsAre(u"040C04E4"));

    std::vector<std::pair<std::u16string, std::u16string>> strings;
    for (const VersionBlock& string : stringFileInfo.children[0].children) {
        // The key is a UTF-16 string, which an ostream cannot print, so gtest's printer formats
        // it.
        EXPECT_TRUE(string.isText) << "value of " << ::testing::PrintToString(string.key);
        strings.emplace_back(string.key, string.Text());
    }
    using Entry = std::pair<std::u16string, std::u16string>;
    // ElementsAre checks the order as well, and the two empty strings must still be present as
    // entries.
    EXPECT_THAT(strings, ElementsAre(Entry{u"CompanyName", u"Tavrolex"},
                                     Entry{u"FileDescription", u"Affiche la phase de la lune."},
                                     Entry{u"FileVersion", u"1.0.0.0"},
                                     Entry{u"InternalName", u"pelmira"},
                                     Entry{u"LegalCopyright", u"Jean Tavrolex"},
                                     Entry{u"LegalTrademarks", u""},
                                     Entry{u"OriginalFilename", u"pelmira.exe"},
                                     Entry{u"ProductName", u"Pelmira"},
                                     Entry{u"ProductVersion", u"1.0.0.0"},
                                     Entry{u"Comments", u""}));
}

TEST_F(CompiledResourceScript, TranslationIsFrenchInTheWesternEuropeanCodePage) {
    const VersionBlock root = Version();
    ASSERT_EQ(root.children.size(), 2u);
    const VersionBlock& varFileInfo = root.children[1];
    ASSERT_THAT(varFileInfo.ChildKeys(), ElementsAre(u"Translation"));
    const VersionBlock& translation = varFileInfo.children[0];
    EXPECT_FALSE(translation.isText);
    EXPECT_THAT(translation.Words(), ElementsAre(kFrench, kWesternEuropeanCodePage));
}

// The reader must refuse a damaged file rather than find less in it.
TEST_F(CompiledResourceScript, ReaderRefusesACutShortFile) {
    // Always the compiled .res file, even when the other tests read a program.
    std::vector<std::uint8_t> bytes = ReadFileBytes(PELMIRA_COMPILED_RESOURCES);
    // Losing the last 8 bytes must throw, not yield a shorter list.
    bytes.resize(bytes.size() - 8);
    EXPECT_THROW(ReadResources(bytes), std::runtime_error);

    // A copy, so halving it leaves the fixture's resources as read.
    std::vector<std::uint8_t> version = Find(ResourceType::Version, {1, {}}).data;
    version.resize(version.size() / 2);
    EXPECT_THROW(ReadVersionBlock(version), std::runtime_error);
}

}  // namespace
