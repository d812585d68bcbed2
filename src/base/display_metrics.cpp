/*
 * Owns the process-wide scale objects and works out their scale and line widths from pixels per
 * inch. SetPPI derives everything in one go and reads ppiFlags as it does, so flags must be set
 * before it. SetLineScale can then replace the line widths alone, until the next SetPPI.
 */
#include "base/display_metrics.h"

#include <algorithm>

namespace {

constexpr int kMaxPPI = 4 * kDesignPPI;
constexpr double kThinLineShare = 0.55;

constexpr TDispMetrics kDefaultMetrics;
constinit TDispMetrics mainMetrics, popupsMetrics, toolbarsMetrics, roundedMetrics;
constinit TPPIFlags ppiFlags = ppiScaleLines;
int trueTwoPixels = 2;

/// To quarters below twice the size, to halves above.
float SnapToScaleStep(float scale) {
    constexpr float kFineBelow = 2, kFineSteps = 4, kCoarseSteps = 2;
    const float stepsPerUnit = scale < kFineBelow ? kFineSteps : kCoarseSteps;
    // 1.3 becomes 5.2 quarters, hence 1.25; 2.3 becomes 4.6 halves, hence 2.5.
    return static_cast<float>(Round(scale * stepsPerUnit)) / stepsPerUnit;
}

}  // namespace

void TDispMetrics::SetPPI(int ppi, int truePPI) {
    FScale = SnapToScaleStep(static_cast<float>(std::clamp(ppi, kDesignPPI, kMaxPPI)) / kDesignPPI);
    // Taken from the snapped scale so that both agree: 130 PPI snaps to 1.25 and is then reported
    // as 120.
    FPPI = Round(FScale * kDesignPPI);
    FInvScale = 1 / FScale;
    FScaleFloor = TolerantFloor(FScale);
    FTruePPI = truePPI;
    FTrueScale = static_cast<float>(truePPI) / kDesignPPI;
    SetLineScale(ppiFlags.Has(ppiScaleLines) ? FScale : std::max(1.0f, FScale * 0.5f));
    // Shared by all the objects, so the last SetPPI call on any of them decides it.
    trueTwoPixels = TrueScaleInt(2);
}

void TDispMetrics::SetLineScale(float scale) {
    FLineThick = TolerantFloor(scale);
    FLineThin = std::max(1, TolerantFloor(scale * kThinLineShare));
    FLineScale = scale;
    FLineScaleHalf = std::max(1.0f, scale * 0.5f);
}

const TDispMetrics& DefaultMetrics() { return kDefaultMetrics; }
TDispMetrics& MainMetrics() { return mainMetrics; }
TDispMetrics& PopupsMetrics() { return popupsMetrics; }
TDispMetrics& ToolbarsMetrics() { return toolbarsMetrics; }
TDispMetrics& RoundedMetrics() { return roundedMetrics; }

int TrueTwoPixels() { return trueTwoPixels; }

TPPIFlags PPIFlags() { return ppiFlags; }
void SetPPIFlags(TPPIFlags flags) { ppiFlags = flags; }
