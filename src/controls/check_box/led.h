// The lamps that stand for a check mark.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/geometry.h"
#include "platform/ui/system_colors.h"

class TDIB;

enum TVectorCheckBoxCheckStyle : std::uint8_t {
    VCS_RoundLed,          ///< a glossy bead in a bezel with a light rim
    VCS_RoundLed2,         ///< the same, lit in its own hue
    VCS_Flat,              ///< a rounded square that turns and dims as a dot lights up in it
    VCS_FlatRound,         ///< the same with a ring
    VCS_RectangleLed,      ///< a lying bar
    VCS_RectangleLedVert,  ///< a standing bar
    VCS_Glissa,            ///< a bead that swells and shows a stroke; its halo lies outside its square
    VCS_RoundLed3,         ///< a glossy bead in a dark socket
};

struct TLedLook {
    TVectorCheckBoxCheckStyle Style = VCS_RoundLed;
    TColor OffColor = 0x4B4841;
    TColor OnColor = 0x2850E8;
    TColor GlossColor = 0xE0FFFF;
    /// Unless it is `clNone`, the round styles get one plain ring of this colour in place of their bezel.
    TColor RingColor = clNone;
};

/// `level` runs from off (0) to on (1); `scale` is the display's.
void DrawLed(TDIB& dib, const TLedLook& look, const TRectF& square, float level, float scale);
