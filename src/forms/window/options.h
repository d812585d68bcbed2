// The options, limits and edges that forms and their panels share.
#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TWPControlOption : std::uint16_t {
    wpPlainBackground = 1 << 0,     ///< a `TWPForm` shows its colour instead of its bitmap
    wpNoFlickerSizing = 1 << 1,     ///< the parent is not repainted half-way through a step of sizing
    wpWheelOnCapture = 1 << 2,      ///< the wheel also works while the mouse is captured
    wpSnapChildren = 1 << 3,        ///< the forms that lie against the edges of a `TWPControl` follow them
    wpNoBorderAnimOnShow = 1 << 4,  ///< no glow sweeps the border when the form is shown
    wpNoFocusAnim = 1 << 5,         ///< changes between the active and the inactive look at once
    wpNoGlass = 1 << 6,
    wpNoBlur = 1 << 7,             ///< no effect
    wpNoMaximizedBorder = 1 << 8,  ///< no outline while it has no border
    wpSnapHResize = 1 << 9,        ///< these two: a form that follows its panel's edges is stretched
    wpSnapVResize = 1 << 10,
    wpMovable = 1 << 11,           ///< dragging its body or title bar moves a vector form
    wpNoMoveFromClient = 1 << 12,  ///< its body does not
};
FLAG_SET(TWPControlOptions, TWPControlOption);

/// The limits of a form's content, in pixels.
struct TSizeLimits {
    /// At 96 PPI, this size stands for no limit.
    static constexpr int kUnlimited = 8192;

    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = kUnlimited;
    int MaxHeight = kUnlimited;

    constexpr bool WidthCanChange() const { return MinWidth != MaxWidth; }
    constexpr bool HeightCanChange() const { return MinHeight != MaxHeight; }
    constexpr bool IsFixed() const { return !WidthCanChange() && !HeightCanChange(); }
    constexpr bool AllowsMaximizing() const { return MaxWidth >= kUnlimited || MaxHeight >= kUnlimited; }
    constexpr bool operator==(const TSizeLimits&) const = default;
};

/// Which edges of a form a drag pulls, numbered as in `WM_SIZING`. With `None` the whole form moves.
enum class TSizingEdge : std::uint8_t { None, Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

/// `across` is `Left`, `Right` or `None`; `down` is `Top`, `Bottom` or `None`.
constexpr TSizingEdge JoinEdges(TSizingEdge across, TSizingEdge down) { return TSizingEdge(int(across) + int(down)); }

constexpr bool PullsLeft(TSizingEdge edge) { return int(edge) % 3 == 1; }
constexpr bool PullsRight(TSizingEdge edge) { return int(edge) % 3 == 2; }
constexpr bool PullsTop(TSizingEdge edge) { return int(edge) / 3 == 1; }
constexpr bool PullsBottom(TSizingEdge edge) { return int(edge) / 3 == 2; }
constexpr bool IsCorner(TSizingEdge edge) { return int(edge) % 3 != 0 && int(edge) / 3 != 0; }
