// The shape of a knob. From the bottom up it is made of pause marks, a rail, a gear (the body that turns), a cap and a
// pointer. A layer whose style is none of those listed is not drawn.
#pragma once

#include <cstdint>
#include <numbers>

enum TVectorWheelPauseStepStyle : std::uint8_t {
    VWPS_InRuler,  ///< the ruler's tick lights up while the value rests on it
    VWPS_None,
    VWPS_Dot,
    VWPS_Arc,
    VWPS_Arrow,
    VWPS_Ruler,
};

enum TVectorWheelRailStyle : std::uint8_t {
    VWR_None,
    VWR_RulerIn,      ///< ticks that hang from the outer edge
    VWR_RulerOut,     ///< ticks that stand on the inner edge
    VWR_InterFillIn,  ///< these two with a faint band between the ticks
    VWR_InterFill,
    VWR_SolidRulerIn,  ///< these two with blocks where the others have gaps
    VWR_SolidRulerOut,
    VWR_Gauge,  ///< a dial that fills up to the value
    VWR_FlatGauge,
    VWR_Line,
    VWR_RulerInDorna,  ///< short ticks around a disc in `RailRingColor`
    VWR_LineStartEnd,
};

enum TVectorWheelGearStyle : std::uint8_t {
    VWG_None,
    VWG_Smooth,  ///< soft lobes, which deepen as the knob lights up
    VWG_Cog,     ///< round at rest; grows teeth
    VWG_Dented,  ///< round at rest; grows dents
};

/// Any other value is glossy too.
enum TVectorWheelGearTexture : std::uint8_t {
    VWGT_Glossy,
    VWGT_AltGlossy,
    VWGT_BrightGlossy,
    VWGT_HardGlossy,
    VWGT_SmoothGlossy,
    VWGT_MidGlossy,
    VWGT_LinearGlossy,
    VWGT_UnderColor,
    VWGT_Glass,
    VWGT_Glow,   ///< the fill colour shines at the pointer
    VWGT_Plain,  ///< one colour and no rim
    VWGT_BevelledGlossy,
};

/// Those named for the gear are meant to be set into one.
enum TVectorWheelCapStyle : std::uint8_t {
    VWC_None,  ///< still has a dark edge
    VWC_Nothing,
    VWC_SoftBump,
    VWC_SoftBump2,
    VWC_GearBumpIn,
    VWC_GearBumpOut,
    VWC_GearHole,
    VWC_GearChrome,
    VWC_SofterBump,
    VWC_Bevelled,
    VWC_GearGlow,
    VWC_GearGlass,
    VWC_GearOutline,
    VWC_Chrome,
    VWC_Chrome2,
    VWC_Chrome3,
    VWC_Chrome4,
    VWC_Chrome5,
    VWC_Chrome6,
    VWC_ColorRing,
    VWC_LEDRing,
    VWC_BevelledDorna,
    VWC_Flat,
    VWC_SoftBumpDbl,
    VWC_Retro,
};

enum TVectorWheelPointerStyle : std::uint8_t {
    VWP_None,
    VWP_Dot,
    VWP_GlowDot,
    VWP_ShortLine,
    VWP_LongLine,
    VWP_LongestLine,   ///< on the cap only
    VWP_BevelledLine,  ///< on the cap only
    VWP_Hole,
    VWP_LongLineDorna,
};

/// 1..kMaxDentCount.
using TVectorWheelDentCount = std::uint8_t;
inline constexpr TVectorWheelDentCount kMaxDentCount = 28;

/// The angle, in radians, that lies `halfTurns` counter-clockwise of straight down.
constexpr float AngleFromBottom(double halfTurns) { return float((1.5 + halfTurns) * std::numbers::pi); }

struct TKnobStyle {
    TVectorWheelPauseStepStyle PauseStepStyle = VWPS_Dot;
    TVectorWheelRailStyle RailStyle = VWR_Gauge;
    TVectorWheelGearStyle GearStyle = VWG_None;
    TVectorWheelGearTexture GearTexture = VWGT_Glossy;
    TVectorWheelCapStyle CapStyle = VWC_SoftBump;
    TVectorWheelPointerStyle PointerStyle = VWP_Dot;

    float GearSize = 0.9f;        ///< of the room inside the rail
    float CapSize = 1;            ///< of the gear
    float GearShadowSize = 0.1f;  ///< of the gear's radius; negative for none
    float CapShadowSize = 0.2f;   ///< of the cap's radius; negative for none
    float DentSize = 0.1f;        ///< of the gear's radius; without a gear, how far the cap sinks as it lights up
    float PointerDentSize = 0;    ///< how much deeper the dent at the pointer is, in dents
    float DentGap = 0;            ///< -1..1: shares the rim out between teeth and gaps
    TVectorWheelDentCount DentCount = 7;

    /// Radians, counter-clockwise from the right. The value runs clockwise from the start, the long way round, to the
    /// end; equal angles make a full circle.
    float StartAngle = AngleFromBottom(-1.0 / 7);
    float EndAngle = AngleFromBottom(1.0 / 7);

    float Gap() const { return EndAngle - StartAngle; }
    float Sweep() const { return 2 * std::numbers::pi_v<float> - Gap(); }
    /// `position` is 0..1 along the range.
    float AngleAt(float position) const { return StartAngle - position * Sweep(); }
};
