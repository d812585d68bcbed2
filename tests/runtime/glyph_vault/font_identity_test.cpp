/*
 * Reads family, weight and slant from the bytes of installed Open Sans files, then feeds the
 * reader shortened and altered copies of one of them.
 */
#include "runtime/glyph_vault/font/font_identity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> InstalledFont(const std::string& name) {
    std::ifstream file("/usr/share/fonts/truetype/open-sans/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(FontIdentity, TellsTheStylesOfAFamilyApart) {
    const auto regular = ReadFontIdentity(InstalledFont("OpenSans-Regular.ttf"));
    const auto boldItalic = ReadFontIdentity(InstalledFont("OpenSans-BoldItalic.ttf"));
    ASSERT_TRUE(regular && boldItalic);
    EXPECT_EQ(regular->Family, L"Open Sans");
    EXPECT_EQ(boldItalic->Family, L"Open Sans");
    EXPECT_EQ(std::pair(regular->Weight, regular->Italic), std::pair(400, false));
    EXPECT_EQ(std::pair(boldItalic->Weight, boldItalic->Italic), std::pair(700, true));
}

TEST(FontIdentity, StaysInsideDamagedFiles) {
    const std::vector<uint8_t> whole = InstalledFont("OpenSans-Regular.ttf");
    constexpr size_t kDirectorySize = 340;
    ASSERT_GT(whole.size(), kDirectorySize);
    for (size_t at = 0; at < kDirectorySize; ++at) {
        // The copy holds exactly `at` bytes, from none up to 339, and each such beginning of the
        // file must be refused.
        EXPECT_FALSE(ReadFontIdentity(std::vector(whole.begin(), whole.begin() + at)));
        std::vector<uint8_t> damaged = whole;
        damaged[at] = 0xFF;
        // One changed byte may still leave a readable font, so either answer is accepted. A
        // refusal becomes a default identity, and a weight that is read may not exceed 1000.
        EXPECT_LE(ReadFontIdentity(damaged).value_or(TFontIdentity{}).Weight, 1000);
    }
}

}  // namespace
