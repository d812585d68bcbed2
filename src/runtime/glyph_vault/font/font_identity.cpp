/*
 * Works out, from the raw bytes of a font file, the family, weight and slant to ask the system
 * for. The table directory leads to the name table for the family and to OS/2 for the style.
 * Fields are read through helpers that turn a truncated file into zeros and empty spans, so a lost
 * name ends as no identity.
 */
#include "runtime/glyph_vault/font/font_identity.h"

#include <algorithm>

namespace {

using TBytes = std::span<const uint8_t>;

// Packs the first letter highest, as Long reads it from the file: "name" becomes 0x6E616D65.
constexpr uint32_t Tag(const char (&name)[5]) { return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3]; }

// Big-endian fields. Whatever lies beyond the end reads as 0, or as nothing.
uint32_t Word(TBytes bytes, size_t at) { return at + 2 <= bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; }
uint32_t Long(TBytes bytes, size_t at) { return Word(bytes, at) << 16 | Word(bytes, at + 2); }
TBytes Slice(TBytes bytes, size_t at, size_t size) {
    return at + size <= bytes.size() ? bytes.subspan(at, size) : TBytes{};
}

TBytes FindTable(TBytes file, uint32_t tag) {
    constexpr size_t kFirstFontAt = 12, kCountAt = 4, kRecordsAt = 12, kRecordSize = 16, kOffsetAt = 8, kSizeAt = 12;
    // A collection lists the offsets of its fonts, of which the first is taken; a plain font
    // starts at 0. Table offsets count from the start of the file either way.
    const size_t font = Long(file, 0) == Tag("ttcf") ? Long(file, kFirstFontAt) : 0;
    for (size_t i = 0; i < Word(file, font + kCountAt); ++i) {
        const TBytes record = Slice(file, font + kRecordsAt + i * kRecordSize, kRecordSize);
        if (Long(record, 0) == tag) return Slice(file, Long(record, kOffsetAt), Long(record, kSizeAt));
    }
    return {};
}

/// The family's English name for Windows, or else its name in any language.
std::wstring ReadFamily(TBytes names) {
    constexpr size_t kCountAt = 2, kStringsAt = 4, kRecordsAt = 6, kRecordSize = 12;
    constexpr size_t kPlatformAt = 0, kLanguageAt = 4, kIdAt = 6, kSizeAt = 8, kOffsetAt = 10;
    constexpr uint32_t kWindows = 3, kFamilyId = 1, kEnglish = 0x409;

    TBytes text;
    for (size_t i = 0; i < Word(names, kCountAt); ++i) {
        const TBytes record = Slice(names, kRecordsAt + i * kRecordSize, kRecordSize);
        if (Word(record, kPlatformAt) != kWindows || Word(record, kIdAt) != kFamilyId) continue;
        // Without an English entry, the last Windows family name stays.
        text = Slice(names, Word(names, kStringsAt) + Word(record, kOffsetAt), Word(record, kSizeAt));
        if (Word(record, kLanguageAt) == kEnglish) break;
    }

    std::wstring family;
    // Windows names are big-endian UTF-16; an odd last byte is dropped.
    for (size_t at = 0; at + 1 < text.size(); at += 2) family += static_cast<wchar_t>(Word(text, at));
    return family;
}

}  // namespace

std::optional<TFontIdentity> ReadFontIdentity(TBytes file) {
    TFontIdentity identity{ReadFamily(FindTable(file, Tag("name")))};
    if (identity.Family.empty()) return std::nullopt;

    constexpr size_t kWeightAt = 4, kSelectionAt = 62;
    constexpr int kHeaviestWeight = 1000;
    constexpr uint32_t kItalicBit = 1;
    const TBytes style = FindTable(file, Tag("OS/2"));
    // A missing table or a weight of 0 keeps the default of 400.
    if (const int weight = Word(style, kWeightAt)) identity.Weight = std::min(weight, kHeaviestWeight);
    identity.Italic = Word(style, kSelectionAt) & kItalicBit;
    return identity;
}
