// The options and small records that TDIB's lines, fills and discs take.
#pragma once

#include <cstdint>

#include "abi/flags.h"
#include "abi/geometry.h"

/// How far partly covered pixels are lifted, so that thin shapes keep their weight.
enum TCoverageCurve : uint8_t { cvLinear, cvSlight, cvMedium, cvStrong };

/// Maps a coverage of 0..256 to a level of 0..256.
int ApplyCoverageCurve(TCoverageCurve curve, int coverage);

/// Any style other than kThreePixelLine is two pixels wide.
inline constexpr int kTwoPixelLine = 0;
inline constexpr int kThreePixelLine = 2;

/// Bytes 1 and 3 of a thick line's flags pull its start and its end in by that many 255ths of its half-width.
/// Pulled in fully, a round cap ends at the given point instead of reaching past it.
inline constexpr uint32_t kInsetLineStart = 0x0000FF00;
inline constexpr uint32_t kInsetLineEnd = 0xFF000000;
inline constexpr uint32_t kInsetLineEnds = kInsetLineStart | kInsetLineEnd;

enum TGradientFlag : uint8_t {
    grExtraRow = 1,           ///< the ramp starts a row above the rectangle and ends a row below it
    grQuadratic = 2,          ///< stays near the top colour for longer
    grKeepPatternOrigin = 4,  ///< dithers from the bitmap's pattern origin instead of the rectangle's corner
};
FLAG_SET(TGradientFlags, TGradientFlag);

/// Any other value is a checkerboard too.
enum TPatternKind : uint8_t { pkCheckerboard, pkStripes, pkLattice, pkDots, pkStuds };

enum TRoundCorner : uint8_t { roundTopLeft = 1, roundTopRight = 2, roundBottomLeft = 4, roundBottomRight = 8 };
FLAG_SET(TRoundCorners, TRoundCorner);
inline constexpr TRoundCorners kAllCornersRound = roundTopLeft | roundTopRight | roundBottomLeft | roundBottomRight;

enum TArcFlag : uint8_t {
    arcLinearTeeth = 0x01,  ///< the teeth are triangles instead of squared triangles
    arcSquared = 0x02,      ///< narrows them
    arcEased = 0x04,        ///< rounds their tips and feet
    arcFadeCenter = 0x08,   ///< the pattern fades towards the centre
    arcRings = 0x10,        ///< concentric grooves
    arcBowTie = 0x20,       ///< in place of teeth: bright along the horizontal axis, dark along the vertical
};
FLAG_SET(TArcFlags, TArcFlag);

/// The sheen of turned metal: bright teeth that fan out from a centre.
struct TArcPattern {
    int Segments = 2;  ///< teeth in a full turn
    TArcFlags Flags{};
    float Angle = 0;          ///< radians, clockwise; at 0 a tooth points straight up
    float RingFrequency = 1;  ///< a groove every 2 / RingFrequency pixels
    float RingDepth = 0;      ///< 0..1
    float Bias = 0;           ///< above 0 lifts the whole pattern; down to -1 cuts off its feet
};

struct TEllipse {
    float X = 0, Y = 0;
    float Radius = 0;  ///< horizontal
    float Aspect = 1;  ///< vertical radius over horizontal radius
};

/// The sector that a ring leaves out: radians, counter-clockwise from the right. There is none unless From < To.
struct TArcGap {
    float From = 0, To = 0;
    TPointF Center{};
};
