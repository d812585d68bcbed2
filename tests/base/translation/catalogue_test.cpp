/*
 * Checks the readers of mo catalogues, both alone and appended to a library, largely by feeding
 * them damaged bytes. The MoFile tests hand bytes to TMoFile and look up UTF-8 texts; the embedded
 * ones build a library with LibraryWith and read back its table of names, offsets and sizes.
 * Damage must end in EGGIOError, an empty list or results that stay within the given bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "base/translation/embedded_catalogues.h"
#include "base/translation/errors.h"
#include "base/translation/mo_file.h"
#include "catalogues.h"

namespace {

TEST(MoFile, FindsEveryTextInEitherByteOrder) {
    for (const char* order : {"little", "big"}) {
        const TMoFile catalogue(RussianCatalogue(order), L"ru.mo");
        EXPECT_EQ(catalogue.Lookup("Mix"), "Микс");
        EXPECT_EQ(catalogue.Lookup("Mixer"), "Микшер");
        EXPECT_EQ(catalogue.Lookup("Микс"), "translated twice");
        // "Mi" and "Mixers" differ from entries only in length, so a comparison of prefixes alone
        // would wrongly find them.
        for (const char* missing : {"Mi", "Mixers", "!", "я"}) EXPECT_FALSE(catalogue.Lookup(missing));
    }
}

TEST(MoFile, EmptyCatalogueFindsNothing) {
    // The little-endian magic number, revision 0, no texts, and both tables at offset 20, which is
    // just the end of these bytes.
    const TMoFile catalogue(TBytes{0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 20, 0, 0, 0}, L"");
    for (const char* msgId : {"", "Mix"}) EXPECT_FALSE(catalogue.Lookup(msgId));
}

TEST(MoFile, RefusesEveryTruncationThatLosesText) {
    const TBytes whole = RussianCatalogue();
    // Leaves out the cut by one byte: that loses only the zero after the last text.
    for (size_t size = 0; size < whole.size() - 1; ++size) {
        EXPECT_THROW(TMoFile(TBytes(whole.begin(), whole.begin() + size), L"ru.mo"), EGGIOError) << size;
    }
}

TEST(MoFile, DamagedBytesAreRefusedOrReadWithinBounds) {
    const TBytes whole = RussianCatalogue();
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        TBytes bytes = whole;
        bytes[random() % 200] = random();
        try {
            EXPECT_LE(std::string(TMoFile(bytes, L"ru.mo").Lookup("Pitch").value_or("")).size(), whole.size());
        } catch (const EGGIOError& error) {
            ASSERT_STREQ(error.what(), "This file is not a valid GNU gettext mo file: ru.mo");
            ++refused;
        }
    }
    // Guards against a round of damage that never reaches the checks.
    EXPECT_GT(refused, 500);
}

TEST(MoFile, ScrambledFormIsStable) {
    // Key bytes for a length of 3: A4, DF, 1A.
    TBytes bytes{0xA5, 0xDD, 0xE5};
    // The numbers fit an XOR with the key and then a running sum modulo 256: 01, 02, FF become 1,
    // 1 + 2 = 3, 3 + 255 = 2.
    UnscrambleCatalogue(bytes);
    EXPECT_EQ(bytes, (TBytes{1, 3, 2}));
    ScrambleCatalogue(bytes);
    EXPECT_EQ(bytes, (TBytes{0xA5, 0xDD, 0xE5}));
}

TEST(EmbeddedCatalogues, AreListedWithTheirPlaceInTheFile) {
    for (const TTableEnd end : {TTableEnd::AtTablePosition, TTableEnd::Zero}) {
        SCOPED_TRACE(static_cast<int>(end));
        const auto files = ReadEmbeddedCatalogues(LibraryWith(TBytes(10), " ru\\default.mo ", end));
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files[0].Name, L"ru\\default.mo");
        // The catalogue follows 11 bytes of code and a marker of 3 + 36 bytes.
        EXPECT_EQ(files[0].Offset, 11 + 39);
        EXPECT_EQ(files[0].Size, 10);
    }
}

TEST(EmbeddedCatalogues, NoNumberLeadsOutsideOrRoundInCircles) {
    std::vector<TBytes> libraries;
    for (const TTableEnd end : {TTableEnd::AtTablePosition, TTableEnd::Zero}) {
        libraries.push_back(LibraryWith(TBytes(10), "default.mo", end));
        // With its table moved to 16, this one holds a last entry that covers the table's position.
        libraries.push_back(LibraryWith({}, "", end));
    }
    for (const TBytes& whole : libraries) {
        SCOPED_TRACE(whole.size());
        for (size_t at = 50; at + 8 <= whole.size(); ++at) {
            // Counted from byte 50, the table of the first library is at 10 and its closing 0 at
            // 10 + 24 + 10 = 44. An entry pointing back to 10 would loop, and the two largest
            // numbers overflow when added to.
            for (const uint64_t number : {0ull, 10ull, 16ull, 44ull, 59ull, 61ull, 1ull << 63, ~0ull}) {
                TBytes bytes = whole;
                std::memcpy(&bytes[at], &number, sizeof number);
                for (const TEmbeddedFileInfo& file : ReadEmbeddedCatalogues(bytes)) {
                    ASSERT_LE(file.Offset, bytes.size());
                    // Subtracts instead of adding, so that a huge size cannot wrap round and pass.
                    ASSERT_LE(file.Size, bytes.size() - file.Offset);
                }
            }
            EXPECT_TRUE(ReadEmbeddedCatalogues(TByteSpan(whole).first(at)).empty());
        }
    }
}

}  // namespace
