// The 16-byte ids of VST 3 classes and interfaces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TUID = std::array<std::uint8_t, 16>;

/// How the digits 9 to 16 of an id's text are stored. Either way the first eight are a little-endian number, and the
/// last sixteen are bytes in the order written.
enum TFromStringMethod {
    fsm16BitBlocks,  ///< as four bytes in the order written
    fsm32BitBlocks,  ///< as two little-endian numbers, which makes the whole a Windows GUID
};

class FUID {
public:
    /// Takes exactly 32 characters, else answers false and stays as it is. Two that are no hex digits give 0.
    bool FromString(std::string_view text, TFromStringMethod method);

    bool IsEqual(const TUID& other) const { return FData == other; }
    TUID ToTUID() const { return FData; }

    std::uint32_t Word1() const { return Word(3, 2, 1, 0); }
    std::uint32_t Word2() const { return Word(5, 4, 7, 6); }
    std::uint32_t Word3() const { return Word(11, 10, 9, 8); }
    std::uint32_t Word4() const { return Word(15, 14, 13, 12); }

private:
    /// The bytes of those indexes, the highest first.
    std::uint32_t Word(int a, int b, int c, int d) const;

    TUID FData{};
};

/// The class id under which a VST 2 plug-in, or its editor, is known to VST 3: 32 hex digits when `raw`, else grouped
/// and in braces.
std::string MakeVST3ClassId(std::wstring_view name, std::int32_t uniqueId, bool editorVariant, bool raw);
