// Everything that decides how a slider looks, apart from what all vector wheels share.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/geometry.h"
#include "abi/method.h"
#include "platform/core/object.h"
#include "platform/ui/system_colors.h"

enum TVectorSliderPauseStepStyle : std::uint8_t {
    VSPS_InRuler,  ///< no marks; the ruler's tick lights up while the value rests on it
    VSPS_None,
    VSPS_Dot,
    VSPS_Bar,
    VSPS_Ruler,
    VSPS_HorseShoe,
};

/// The ticks of the "In" styles start at the slider's sides, the others at the rail.
enum TVectorSliderRulerStyle : std::uint8_t {
    VSRU_None,
    VSRU_Transparent,  ///< small ticks are fainter instead of shorter
    VSRU_RulerIn,
    VSRU_RulerOut,
    VSRU_InterFillIn,  ///< these two shade the room between the ticks
    VSRU_InterFill,
};

enum TVectorSliderRailStyle : std::uint8_t {
    VSR_None,
    VSR_Line,
    VSR_Gauge,
    VSR_AltGauge,
    VSR_Carved,
    VSR_GaugeDarkCenter,
    VSR_GaugeDarkCenterAlt,
};

enum TVectorSliderHandleStyle : std::uint8_t {
    VSH_None,
    VSH_Classic,
    VSH_ClassicAlt,
    VSH_ClassicChromed,
    VSH_Mixer,
    VSH_Flat,
    VSH_SoftBumpKnob,
    VSH_ChromeKnob,
    VSH_ChromeKnob2,
    VSH_SimpleEqKnob,
    VSH_PointUp,
};

/// Not every handle has every pointer; pointers.cpp has the table.
enum TVectorSliderPointerStyle : std::uint8_t {
    VSP_None,
    VSP_CarvedLine,
    VSP_FullCarvedLine,
    VSP_CarvedLine2,
    VSP_Band,
    VSP_FullBand,
    VSP_Opening,
    VSP_Opening2,
    VSP_SideDots,
    VSP_Grid,
    VSP_Holes,
    VSP_ColorLine,
    VSP_ColorDots,
};

/// Whole numbers are pixels. `TVectorSlider` has a property for each field.
struct TSliderLook {
    TVectorSliderPauseStepStyle PauseStepStyle = VSPS_Dot;
    TVectorSliderRulerStyle RulerStyle = VSRU_RulerOut;
    TVectorSliderRailStyle RailStyle = VSR_Line;
    TVectorSliderHandleStyle HandleStyle = VSH_Classic;
    TVectorSliderPointerStyle PointerStyle = VSP_CarvedLine;

    TColor FillColor = 0xFFFFFFFF;
    TColor FillPressedColor = 0xFFFFFFFF;
    TColor HandleColor = 0x978E8B;
    TColor HandlePressedColor = clNone;  ///< `clNone` keeps `HandleColor`

    int HandleSize = 30;            ///< along the rail
    float HandleSizeAspect = 0.6f;  ///< its breadth over that length; the round and pointed handles are square
    float HandlePinch = 0;          ///< how far its waist is drawn in, as a share of its width
    float HandleMiddle = 0.7f;      ///< the share of its height that lies above and below the middle band
    float HandleBorder = 0;         ///< a share of its width
    float HandleCornerSize = 0;     ///< the corners' height, as a share of its shorter side
    float HandleCornerAspect = 1;   ///< their width over their height
    float ShadowSize = 0.2f;        ///< a share of its longer side

    int RailSize = 2;
    int RailPressedSize = 2;
    float RailOutline = 1;  ///< around a gauge, in thick lines
    float RulerPan = 0;     ///< -1..1: above 0 the rail moves right (or down), and the ruler keeps to its other side
    float RulerGap = 2;     ///< between rail and ticks, in thick lines
};

/// What one paint works from; a handler may change all of it.
struct TParams_VectorSlider {
    TColor FillColor = 0;  ///< opaque
    /// The filled stretch, in pixels from the slider's maximum end.
    float FillFrom = 0;
    float FillTo = 0;
    float ShadowExtent = 0;
};

using TOnAdjustParams_VectorSlider = TMethod<void(TObject* sender, TParams_VectorSlider& params)>;
/// `rect` is the fill as on a vertical slider. What counts afterwards is its top and bottom, and `color` with its
/// alpha.
using TOnAdjustFilling = TMethod<void(TObject* sender, TColor& color, TColor& pressedColor, TRect& rect)>;
