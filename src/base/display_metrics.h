/// The screen scales from which everything drawn takes its size. UI thread only.
#pragma once

#include "abi/flags.h"
#include "numeric/rounding.h"

/// The pixels per inch at which all sizes are designed.
inline constexpr int kDesignPPI = 96;

enum TPPIFlag : int { ppiScaleLines = 1 };  ///< Lines thicken with the whole scale instead of half of it.
FLAG_SET(TPPIFlags, TPPIFlag);

/// One screen scale with its line widths. Controls borrow these objects and compare them by address.
class TDispMetrics {
public:
    /// `ppi` is limited to 96..384 and snapped to a scale step; `truePPI` is the monitor's own and is taken as it is.
    void SetPPI(int ppi, int truePPI);
    void SetLineScale(float scale);

    int PPI() const { return FPPI; }
    /// 1..4, in steps of 0.25 below 2 and of 0.5 from there.
    float Scale() const { return FScale; }
    float InvScale() const { return FInvScale; }
    /// The whole part of Scale().
    int ScaleFloor() const { return FScaleFloor; }
    int TruePPI() const { return FTruePPI; }
    float TrueScale() const { return FTrueScale; }

    int LineThick() const { return FLineThick; }
    int LineThin() const { return FLineThin; }
    float LineThickF() const { return static_cast<float>(FLineThick); }
    float LineThinF() const { return static_cast<float>(FLineThin); }
    float LineScale() const { return FLineScale; }
    /// Half the line scale, but at least 1.
    float LineScaleHalf() const { return FLineScaleHalf; }

    /// Design pixels to screen pixels. The whole-number forms round down.
    float ScaleF(float value) const { return value * FScale; }
    int ScaleInt(float value) const { return TolerantFloor(ScaleF(value)); }
    float UnscaleF(float value) const { return value * FInvScale; }

    /// The same for distances that hands cover, which follow the monitor and not the chosen scale.
    float TrueScaleF(float value) const { return value * FTrueScale; }
    int TrueScaleInt(float value) const { return TolerantFloor(TrueScaleF(value)); }
    int TrueScaleRound(float value) const { return TrueScaleInt(value); }

private:
    int FPPI = kDesignPPI;
    float FScale = 1;
    float FInvScale = 1;
    int FScaleFloor = 1;
    int FTruePPI = kDesignPPI;
    float FTrueScale = 1;
    int FLineThick = 1;
    int FLineThin = 1;
    float FLineScale = 1;
    float FLineScaleHalf = 1;
};

// The process-wide scales, set by ApplyPPISettings. They keep their addresses while the library is loaded.
const TDispMetrics& DefaultMetrics();  ///< Always 96 PPI: what a canvas has until it is given another.
TDispMetrics& MainMetrics();           ///< Forms and controls.
TDispMetrics& PopupsMetrics();         ///< Popup windows and menus.
TDispMetrics& ToolbarsMetrics();
TDispMetrics& RoundedMetrics();  ///< A whole-number scale.

/// Two pixels at the true scale last set: how far a pointer travels before a press becomes a drag.
int TrueTwoPixels();

/// Takes effect with the next SetPPI.
TPPIFlags PPIFlags();
void SetPPIFlags(TPPIFlags flags);
