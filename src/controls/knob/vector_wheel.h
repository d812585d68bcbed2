#pragma once

#include <array>

#include "controls/knob/knob_style.h"
#include "controls/wheel/base_vector_wheel.h"
#include "platform/ui/system_colors.h"

/// What a handler may change of one painting.
struct TParams_VectorWheel {
    TColor FillColor;  ///< opaque; for the value's wedge, the lit marks and the pointer
};
static_assert(sizeof(TParams_VectorWheel) == 4);
using TOnAdjustParams_VectorWheel = TMethod<void(TObject* sender, TParams_VectorWheel& params)>;

/// Asks for a second, faint wedge on a gauge. The handler may also turn the knob, for this painting alone.
using TOnGhostVectorCircle =
    TMethod<void(TObject* sender, TColor& color, float& startAngle, float& endAngle, float& pointerAngle)>;

enum TKnobPart { kpFill, kpFillPressed, kpGear, kpCap, kpCapPressed };

/// The two ends of an arc, in the angles of `TKnobStyle`.
struct TArcAngles {
    float From = 0, To = 0;
};

/// The rotary knob. It is drawn as large as fits, in the middle of its width and at the top of its height; shadows and
/// pause marks reach past its bounds. UI thread only.
///
///     knob.SetStyle({.RailStyle = VWR_RulerIn, .GearStyle = VWG_Smooth, .PointerStyle = VWP_ShortLine});
///     knob.SetVectorOptions(vwPointerOnCap | vwFillRuler);
///     knob.SetFillColor(0xC8A242);
class TVectorWheel : public TBaseVectorWheel {
public:
    explicit TVectorWheel(TComponent* owner);

    /// Both are also raised when the knob measures itself.
    TOnAdjustParams_VectorWheel OnAdjustParams;
    TOnGhostVectorCircle OnGhostVectorCircle;

    const TKnobStyle& Style() const { return FStyle; }
    void SetStyle(const TKnobStyle& style);
    /// Leaves `halfTurns` × π unused on either side of the bottom.
    void SetAngleGap(double halfTurns);
    void RandomizeStyle() override;

    // Colours. The pressed ones are blended in as the knob lights up.

    TColor FillColor() const { return FPartColors[kpFill]; }
    void SetFillColor(TColor color) { SetPartColor(kpFill, color); }
    TColor FillPressedColor() const { return FPartColors[kpFillPressed]; }
    void SetFillPressedColor(TColor color) { SetPartColor(kpFillPressed, color); }
    /// Made opaque when it is set.
    TColor GearColor() const { return FPartColors[kpGear]; }
    void SetGearColor(TColor color) { SetPartColor(kpGear, color); }
    TColor CapColor() const { return FPartColors[kpCap]; }
    void SetCapColor(TColor color) { SetPartColor(kpCap, color); }
    /// `clNone`, as at first, or `clDefault` keeps the cap as it is.
    TColor CapPressedColor() const { return FPartColors[kpCapPressed]; }
    void SetCapPressedColor(TColor color) { SetPartColor(kpCapPressed, color); }
    void SetPartColor(TKnobPart part, TColor color);

    /// A knob has no background: this reads the cap's colour, and sets those of rail, gear and cap.
    TColor Color() const { return CapColor(); }
    void SetColor(TColor color);
    void SetRailColor(TColor color) override;

    /// The rim around the gear. It follows the rail's colour, or with `vwAutoGearOutColor` the parent's.
    TColor GearOutColor() const { return FGearOutColor; }
    void SetGearOutColor(TColor color);
    /// A lighter and richer `GearOutColor`: the light that the surroundings throw back.
    TColor GearShadeColor() const { return FGearShadeColor; }

    /// The arc that is filled at `position`. An endless full circle has one of `halfWidth` around the pointer.
    TArcAngles GetArcAngles(float position, float halfWidth) const;

    TPointActions ValueFromPoint(int x, int y, int& value) override;
    int IncZoneAt(int y) override;

    void Paint() override;
    TRect GetRect_Outside() const override { return FOutsideRect; }
    /// Measures how far the drawing reaches.
    void UpdateLayout() override;
    /// An odd width stays odd, and an even one even.
    void ChangeScale(int m, int d) override;

protected:
    void HandleMessage(TMessage& message) override;
    void Resize() override;
    bool HasPauseMarks() const override { return FStyle.PauseStepStyle > VWPS_None; }

private:
    static constexpr TColor kOrange = 0x30A8FF;
    static constexpr TColor kSlate = 0x4D483F;

    /// Draws the knob as lit to `level`, and answers the rectangle that this needs.
    TRect Draw(TDIB& dib, float level);
    TPointF FromHitCenter(TPoint point) const;
    bool HitsCircle(TPoint point) const;
    TColor GearOutColorOn(TColor background) const;

    TKnobStyle FStyle;
    std::array<TColor, kpCapPressed + 1> FPartColors{kOrange, kOrange, kSlate, kSlate, clNone};
    TColor FGearOutColor = 0;
    TColor FGearShadeColor = 0;
    TRect FOutsideRect;
};
