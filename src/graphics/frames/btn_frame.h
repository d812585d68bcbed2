// The frames and faces of buttons and panels. UI thread only.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/geometry.h"
#include "graphics/frames/border_style.h"
#include "graphics/frames/corners.h"

class TDIB;
class TDispMetrics;

enum TBtnFrameStyle : uint8_t {
    // Painted by nobody.
    FS_Bitmap,
    FS_Transparent,

    // Painted by DrawClassicBtnFrame.
    FS_Vut3D,
    FS_Vut3D2,
    FS_VutFlat,
    FS_VutFlat2,
    FS_VutGradient,
    FS_Raised,
    FS_Engraved,
    FS_Plain,
    FS_FlatBorder,
    FS_Glass,
    FS_Glass2,
    FS_VutFlatOld,

    // Painted by DrawBtnFrame.
    FS_VectorTransparent,
    FS_Sober,
    FS_SoberCombo,
    FS_SoberDarkBottom,
    FS_SoberFlat,
    FS_SoberLight,
    FS_SoberLightFill,
    FS_SoberGlass,
    FS_SoberPlain,
    FS_Pad,
    FS_TitleBar,
    FS_DigiWheel,
    FS_SoberSunken,
    FS_SoberOutline,
    FS_SoberOutlineColor,
    FS_SoberOutlineTransparent,
    FS_SoberOutlineSwitch,
    FS_SoberOutlineFill,
    FS_SoberPlainFadeIn,
    FS_Channel,
    FS_PanelTab,
    FS_DistinctArrow,
    FS_ColorBtn,
    FS_Pad2Color,
    FS_ChannelPulse,
};

constexpr bool IsVectorFrameStyle(TBtnFrameStyle style) { return style >= FS_VectorTransparent; }
constexpr bool IsOutlineFrameStyle(TBtnFrameStyle style) {
    return style >= FS_SoberOutline && style <= FS_SoberOutlineFill;
}

/// Where a caption sits in a frame's content rectangle; the last four place it round a glyph.
enum TTextAlign : uint8_t {
    ttaTopLeft,
    ttaTop,
    ttaTopRight,
    ttaRight,
    ttaBottomRight,
    ttaBottom,
    ttaBottomLeft,
    ttaLeft,
    ttaCenter,
    ttaBitmapLeft,
    ttaBitmapRight,
    ttaBitmapTop,
    ttaBitmapBottom,
};

/// Everything that one paint of a vector frame depends on. Colours are colour values (red low).
struct TBtnFrameInfo {
    TColor Color = 0;      ///< The face.
    TColor BackColor = 0;  ///< What lies behind the frame; the filling of FS_SoberOutlineFill.
    TColor Color2 = 0;     ///< FS_Pad at rest (0 for none); the lower half of FS_Pad2Color.
    float DownLevel = 0;   ///< 0..1, how far the control is pressed.
    float Highlight = 0;   ///< 0..1, lights FS_DigiWheel.
    float FlashLevel = 0;  ///< 0..1, lights FS_Pad.
    TRectF Rect{};
    TBtnCorners Corners{};
    TBtnFrameStyle Style = FS_Sober;
    TQuickBorderStyleEx BorderEx{};
    const TDispMetrics* Metrics = nullptr;  ///< Borrowed; required.
};

/// Paints outline and face through the bitmap's vector renderer, and leaves the room for caption and glyph in
/// info.Rect. Overwrites the renderer's path and both its paints. A style that is no vector style paints as FS_Sober.
void DrawBtnFrame(TBtnFrameInfo& info, TDIB& dib);
