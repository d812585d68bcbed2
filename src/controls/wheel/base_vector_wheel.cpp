/*
 * Keeps a ruler's ticks, its pauses and the layout in step. `BuildRulerTable` refills `FRuler` and
 * then runs the virtual `BuildRuler`, which by option turns ticks into pauses through
 * `AddRulerPauses`. That ends in `SetPauses`, which updates the layout; with neither option set,
 * `BuildRuler` here just repaints.
 */
#include "controls/wheel/base_vector_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/color_math.h"

namespace {

constexpr int kAutoRailShade = -8;
/// The length of the shortest tick of a shaped ruler.
constexpr float kShortestTick = 0.1f;

// Both shapes together multiply and so go below `kShortestTick`: at 0.5 they give 0.55 * 0.1 =
// 0.055. The length stays above 0, so that its sign can mark a big tick.
float TickLength(float position, TRulerShapes shapes) {
    float length = 1;
    if (shapes.Has(rsGrowing)) length *= std::lerp(kShortestTick, 1.0f, position);
    if (shapes.Has(rsShortInMiddle)) length *= std::lerp(kShortestTick, 1.0f, std::abs(2 * position - 1));
    return length;
}

}  // namespace

void TBaseVectorWheel::Loaded() {
    TCustomWheel::Loaded();
    BuildRulerTable(FRulerBigSteps, FRulerSmallSteps);
    UpdateLayout();
}

void TBaseVectorWheel::HandleMessage(TMessage& message) {
    TCustomWheel::HandleMessage(message);
    if (message.Msg == CM_PARENTCOLORCHANGED && FVectorOptions.Has(vwAutoRailColor))
        SetRailColor(ShadeByLuminance(ColorToRGB(GetParentBackColor(*this)), kAutoRailShade));
}

void TBaseVectorWheel::Resize() {
    TCustomWheel::Resize();
    UpdateLayout();
}

void TBaseVectorWheel::SetPauses(std::vector<int> values) {
    TCustomWheel::SetPauses(std::move(values));
    UpdateLayout();
}

TPauseDisplayMode TBaseVectorWheel::PauseDisplayMode() const {
    if (Pauses().empty() || !HasPauseMarks()) return pdNoMarks;
    return IgnoresPauses() ? pdMarksIgnored : pdMarks;
}

void TBaseVectorWheel::SetPressed(bool pressed) {
    // Compared before the base call, while `Pressed()` still gives the old state.
    if (pressed != Pressed()) Invalidate();
    TCustomWheel::SetPressed(pressed);
}

void TBaseVectorWheel::SetRailColor(TColor color) {
    FRailColor = color;
    Invalidate();
}

void TBaseVectorWheel::SetRailRingColor(TColor color) {
    FRailRingColor = color;
    Invalidate();
}

void TBaseVectorWheel::SetRulerSteps(int bigSteps, int smallSteps) {
    FRulerBigSteps = bigSteps;
    FRulerSmallSteps = smallSteps;
    BuildRulerTable(bigSteps, smallSteps);
}

void TBaseVectorWheel::BuildRulerTable(int bigSteps, int smallSteps, TRulerShapes shapes) {
    FRuler.clear();
    if (bigSteps > 0 || smallSteps > 0) {
        // Counts of 8 and 4 give 32 steps and 33 ticks, every fourth of them big; 0 and 4 give 5
        // small ticks.
        const int perBigStep = std::max(smallSteps, 1);
        const int steps = std::max(bigSteps, 1) * perBigStep;
        for (int tick = 0; tick <= steps; ++tick) {
            const float position = float(tick) / float(steps);
            const float length = TickLength(position, shapes);
            const bool isBig = bigSteps > 0 && tick % perBigStep == 0;
            FRuler.push_back({position, isBig ? -length : length});
        }
    }
    BuildRuler();
}

void TBaseVectorWheel::BuildRuler() {
    if (Options().Has(wwRulerPauses)) AddRulerPauses(rtBig);
    // Comes second: with both options set, its pauses replace those of the big ticks alone.
    if (Options().Has(wwRulerPauses_Small)) AddRulerPauses(rtAll);
    Invalidate();
}

void TBaseVectorWheel::AddRulerPauses(TRulerTicks ticks) {
    std::vector<int> pauses;
    for (TRulerTick& tick : FRuler) {
        if (ticks == rtBig && !tick.IsBig()) continue;
        // With a range of 100, a tick at 0.03125 gets offset 3 and moves to 0.03.
        const std::int64_t offset = Round64(double{tick.Position} * DisplayRange());
        tick.Position = float(offset * DisplayInvRange());
        const std::int64_t value = Min() + offset;
        // In an endless range `Min` is passed through like other values, so it can be a pause. The
        // last tick lands on `Max` + 1 there, which is `Min` again, and is dropped.
        if ((value > Min() || Options().Has(wwEndless)) && value < Max()) pauses.push_back(int(value));
    }
    SetPauses(std::move(pauses));
}
