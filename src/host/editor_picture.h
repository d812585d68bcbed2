#pragma once

#include <cstdint>
#include <vector>

#include "abi/color.h"
#include "abi/geometry.h"

/// What a plug-in drew of its editor, as it came: blue, green and red bytes, the bottom row first.
struct TEditorPicture {
    /// As in a `TEditorSnapshot`, whose header this portable code cannot include.
    static constexpr int kBytesPerPixel = 3;

    TSize Size;
    std::vector<std::uint8_t> Pixels;

    /// Counted from the top left.
    TColor At(int x, int y) const;
    /// The bytes of a PNG file.
    std::vector<std::uint8_t> ToPng() const;
    bool operator==(const TEditorPicture&) const = default;
};
