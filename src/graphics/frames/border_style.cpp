#include "graphics/frames/border_style.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<TQuickBorderStyleEx, bsOpaqueDoubleAlt + 1> kTraitsOfStyle = {{
    {},                                // bsNone
    {},                                // bsUnknown
    bsxOldRaised,                      // bsRaised
    bsxSingle | bsxOldRounded,         // bsRounded
    bsxSingle | bsxBlackFill,          // bsBlack
    bsxSingle,                         // bsSingle
    bsxSingle | bsxOldFlat,            // bsFlatSingle
    bsxSingle | bsxOpaque,             // bsOpaqueSingle
    bsxSingle | bsxMiter,              // bsMiterSingle
    bsxSingle | bsxOpaque | bsxMiter,  // bsOpaqueMiterSingle
    bsxSingle | bsxColor,              // bsColorSingle
    bsxSingle | bsxColor | bsxMiter,   // bsColorMiterSingle
    bsxSingle | bsxRoom,               // bsRoomSingle
    bsxDouble,                         // bsDouble
    bsxDouble | bsxOldFlat,            // bsFlatDouble
    bsxDouble | bsxOpaque,             // bsOpaqueDouble
    bsxDouble | bsxMiter,              // bsMiterDouble
    bsxDouble | bsxColor,              // bsColorDouble
    bsxDoubleOutline | bsxOpaque,      // bsOutlineDouble
    bsxDoubleAlt | bsxOpaque,          // bsOpaqueDoubleAlt
}};

}  // namespace

TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style) {
    return style < kTraitsOfStyle.size() ? kTraitsOfStyle[style] : TQuickBorderStyleEx{};
}

TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx traits) {
    const auto found = std::ranges::find(kTraitsOfStyle, traits);
    return found == kTraitsOfStyle.end() ? bsUnknown : static_cast<TQuickBorderStyle>(found - kTraitsOfStyle.begin());
}

int BorderLineCount(TQuickBorderStyleEx traits) {
    if (traits.Has(bsxSingle)) return 1;
    return traits.HasAny(kDoubleBorderTraits) ? 2 : 0;
}
