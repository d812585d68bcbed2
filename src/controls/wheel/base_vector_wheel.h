#pragma once

#include <cstdint>
#include <vector>

#include "controls/wheel/custom_wheel.h"

enum TVectorWheelOption : std::uint16_t {
    vwPointerOnCap = 1 << 0,
    vwFillRuler = 1 << 1,
    vwReflection = 1 << 2,
    vwSnapRuler = 1 << 3,
    vwSnapHandle = 1 << 4,
    vwFillRail = 1 << 5,
    vwAutoRailColor = 1 << 6,  ///< the rail takes a shade of the parent's colour whenever that changes
    vwAutoGearOutColor = 1 << 7,
    vwRaiseCap = 1 << 8,
    vwAltRulerPan = 1 << 9,
    vwPointerWithGearColor = 1 << 10,
};
FLAG_SET(TVectorWheelOptions, TVectorWheelOption);

/// How the ticks' lengths vary along the ruler.
enum TRulerShape : std::uint8_t {
    rsGrowing = 1,
    rsShortInMiddle = 2,
};
FLAG_SET(TRulerShapes, TRulerShape);

struct TRulerTick {
    float Position = 0;  ///< 0..1
    float Height = 1;    ///< its relative length, negative for a big tick

    bool IsBig() const { return Height < 0; }
};

enum TRulerTicks { rtBig, rtAll };

/// What the vector knob and slider share: a ruler whose ticks can be pauses, marks for those, and the rail's colours.
class TBaseVectorWheel : public TCustomWheel {
public:
    using TCustomWheel::TCustomWheel;

    TVectorWheelOptions VectorOptions() const { return FVectorOptions; }
    /// Only stores them.
    void SetVectorOptions(TVectorWheelOptions options) { FVectorOptions = options; }

    TColor RailColor() const { return FRailColor; }
    virtual void SetRailColor(TColor color);
    TColor RailRingColor() const { return FRailRingColor; }
    virtual void SetRailRingColor(TColor color);

    /// Empty until it is built, which loading does.
    const std::vector<TRulerTick>& Ruler() const { return FRuler; }
    int RulerBigSteps() const { return FRulerBigSteps; }
    void SetRulerBigSteps(int steps) { SetRulerSteps(steps, FRulerSmallSteps); }
    /// For each big step.
    int RulerSmallSteps() const { return FRulerSmallSteps; }
    void SetRulerSmallSteps(int steps) { SetRulerSteps(FRulerBigSteps, steps); }
    /// Stores the counts and builds a plain ruler from them.
    void SetRulerSteps(int bigSteps, int smallSteps);
    /// Leaves the stored counts alone. Without big steps every tick is small; without either there is none.
    void BuildRulerTable(int bigSteps, int smallSteps, TRulerShapes shapes = {});
    /// Runs after the table has changed, and makes the pauses that `Options` asks for.
    virtual void BuildRuler();
    /// Moves those ticks onto whole values and makes them the pauses, all but the ends of the range.
    void AddRulerPauses(TRulerTicks ticks);

    void SetPauses(std::vector<int> values) override;
    /// Whether the value rests on a pause that the gesture does not skip.
    bool IsHeldAtPause() const { return IsAtPause() && !IgnoresPauses(); }
    TPauseDisplayMode PauseDisplayMode() const override;
    void SetPressed(bool pressed) override;

    /// Where that value is shown, 0..1 along the range.
    float FractionOf(int value) const { return float((double(value) - Min()) * DisplayInvRange()); }

    /// Takes on a random look.
    virtual void RandomizeStyle() = 0;
    /// Runs after a change of size or pauses.
    virtual void UpdateLayout() {}

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void Resize() override;
    /// Whether its style gives pauses marks of their own.
    virtual bool HasPauseMarks() const { return false; }

    TColor FRailColor = 0;
    TColor FRailRingColor = 0;

private:
    TVectorWheelOptions FVectorOptions;
    int FRulerBigSteps = 8;
    int FRulerSmallSteps = 4;
    std::vector<TRulerTick> FRuler;
};
