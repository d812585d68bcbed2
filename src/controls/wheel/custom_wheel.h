#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "controls/custom_selector.h"
#include "controls/orientation.h"
#include "controls/wheel/drag_track.h"
#include "controls/wheel/wheel_options.h"

struct TTouchPoint;

/// How many times slower a fine drag is than a normal one, 1..256.
using TSlowMotionDiv = int;

/// The base of knobs, sliders and digit wheels. It turns drags, wheel turns, increment zones and touch into values, and
/// animates what a descendant draws from: `DisplayPosition` and `FXLevel`. It draws nothing itself. UI thread only.
///
/// A pause is a detent: a value that holds for a stretch of a drag, and at which a wheel turn stops.
class TCustomWheel : public TCustomSelector {
public:
    explicit TCustomWheel(TComponent* owner);

    TNotifyEvent OnPressedChange;

    // Range and value

    void SetMinMax(TRangeEnd end, int value) override;
    void SetDefaultValue(int value) override;
    /// Clamps.
    void SetValueEx(int value, bool notify) override;
    /// Wraps with `wwEndless`, else clamps. Without `smooth` the shown position jumps.
    void SetValueWrapped(std::int64_t value, bool notify, bool smooth);
    virtual void IncValue(int delta);
    /// The nearest value to that share of the way from `Min` to `Max`, and never beyond them.
    int ValueAtFraction(double fraction) const;
    /// `Value` as of the latest `SetValueEx` that has returned; during `OnChange`, the value before.
    int LastValue() const { return FLastValue; }

    const std::vector<int>& Pauses() const { return FPauses; }
    /// In ascending order.
    virtual void SetPauses(std::vector<int> values);
    bool IsAtPause() const;
    /// To the next pause upwards (`direction` above 0) or downwards, or else to that end of the range.
    void StepToPause(int direction);

    // Handling

    TWheelOptions Options() const { return FOptions; }
    void SetOptions(TWheelOptions options);
    void SetOption(TWheelOptions options, bool on) { SetOptions(FOptions.With(options, on)); }
    /// The look alone; `Enabled` stays.
    void SetLooksActive(bool active) { SetOption(wwShowDisabled, !active); }

    TTrackBarOrientation Orientation() const { return FOrientation; }
    virtual void SetOrientation(TTrackBarOrientation orientation) { FOrientation = orientation; }

    /// Sixteenths of a value for each pixel of a drag.
    int MoveSpeed() const { return FMoveSpeed; }
    void SetMoveSpeed(int speed) { FMoveSpeed = speed; }
    /// Makes a drag over `length` pixels cover `factor` times the range.
    void SetMoveSpeedForLength(float length, float factor);
    TSlowMotionDiv SlowMotionDiv() const { return FSlowMotionDiv; }
    /// Brought into 1..256.
    void SetSlowMotionDiv(TSlowMotionDiv divisor);
    /// How many times further the wheel steps with Shift.
    int ShiftSpeedMultiplier() const { return FShiftSpeedMultiplier; }
    void SetShiftSpeedMultiplier(int multiplier) { FShiftSpeedMultiplier = multiplier; }
    /// The button that drags at full speed. The other of left and right drags finely, as Ctrl does.
    TMouseButton MouseButton() const { return FMouseButton; }
    void SetMouseButton(TMouseButton button);

    /// Gets the movement across this wheel's axis. Borrowed; turns null when it is freed.
    TCustomWheel* LinkedWheel() const { return FLinkedWheel; }
    void SetLinkedWheel(TCustomWheel* wheel) { FLinkedWheel = wheel; }

    /// How many pixels beyond its sides, and beyond its top and bottom, it takes the mouse.
    int HotSideX() const { return FHotSideX; }
    void SetHotSideX(int pixels);
    int HotSideY() const { return FHotSideY; }
    void SetHotSideY(int pixels);

    // The gesture

    bool Pressed() const { return FPressed; }
    virtual void SetPressed(bool pressed);
    /// Whether a press or a touch is being followed, or the next press is to be swallowed.
    bool InGesture() const { return FDragState != TDragState::Idle; }
    /// Whether this gesture skips the pauses: one begun with Shift or Ctrl, or in an increment zone.
    bool IgnoresPauses() const { return FIgnoresPauses; }
    /// The increment zone under the mouse, as `IncZoneAt` answered it.
    int IncZone() const { return FZone; }
    /// Nothing during a gesture.
    void IgnoreNextPress();

    virtual void BeginValueDrag();
    /// `movement` is in design pixels, positive towards `Max`.
    virtual void DragBy(double movement, TShiftState shift);
    /// One notch of the mouse wheel is an `amount` of 8.
    virtual void WheelStep(int amount);
    /// The value under a point, for a right click; `value` is set only with `paSetValue`.
    virtual TPointActions ValueFromPoint(int /*x*/, int /*y*/, int& /*value*/) { return {}; }
    /// The increment zone at a coordinate along the drag axis: 0 for none, positive where a press steps up, negative
    /// where it steps down, and the further in (in design pixels) the faster. Forgets `FDragStartValue`.
    virtual int IncZoneAt(int coordinate);
    /// Milliseconds until the next auto-repeat.
    virtual int GetRepeatInterval(bool first) const;
    /// One step of auto-repeat; deep in a zone it shortens `interval`.
    virtual void RepeatStep(int& interval);

    // What is shown

    /// 0..1 along the range; it follows `ValueToPosition`, at once or gliding.
    double DisplayPosition() const { return FDisplayPosition; }
    virtual void SetDisplayPosition(double position);
    double ValueToPosition() const { return (double(FValue) - Min()) * FDisplayInvRange; }
    /// As `InvRange`, but an endless range has one step more, from `Max` around to `Min`.
    double DisplayInvRange() const { return FDisplayInvRange; }
    void UpdateDisplay();
    /// Ends a glide at its goal.
    void StopSmoothing();
    virtual TPauseDisplayMode PauseDisplayMode() const { return pdNoMarks; }
    /// Repaints what shows the value.
    virtual void InvalidateValue() { Invalidate(); }

    /// How far it is lit, 0..1.
    float FXLevel() const { return FFXLevel; }
    void SetFXActive(bool on);
    TFXWhen FXWhen() const { return FFXWhen; }
    void SetFXWhen(TFXWhen when) { FFXWhen = when; }
    TFXBlink FXBlink() const { return FFXBlink; }
    void SetFXBlink(TFXBlink blink) { FFXBlink = blink; }
    bool MouseOver() const { return FMouseOver; }

    void ChangeScale(int m, int d) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
    void DoTouch(int pointCount) override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

protected:
    static constexpr int kNoStartValue = std::numeric_limits<int>::max();
    /// Milliseconds, for a range whose every value matters.
    static constexpr int kSlowRepeatDelay = 240;
    static constexpr int kSlowRepeatInterval = 60;
    static constexpr int kNotchAmount = 8;

    void Loaded() override;
    void BeforeDestruction() override;
    void HandleMessage(TMessage& message) override;
    void UpdateHotRect() override;

    /// `Orientation`, turned by `wwFlipOrientation`.
    bool DragsHorizontally() const { return (FOrientation == trHorizontal) != FOptions.Has(wwFlipOrientation); }
    bool IsSmallRange() const;
    /// From `Min` to `Max`, and with `wwEndless` on to `Min` again.
    std::int64_t DisplayRange() const { return std::int64_t{Max()} - Min() + FOptions.Has(wwEndless); }
    /// Shows the arrow of the current zone, or the control's own cursor.
    void UpdateCursor();

    /// `Value` when the drag began. Auto-repeat does not pass it, so `IncZoneAt` may set it to where stepping is to
    /// end.
    int FDragStartValue = kNoStartValue;
    double FDisplayPosition = 0;

private:
    enum class TDragState { Idle, MouseDrag, ZonePress, ExtraButtonPress, TouchDrag, SwallowNextPress };

    /// A movement of the pointer in design pixels, positive towards the maximum.
    struct TMovement {
        double Along;
        double Across;
    };

    bool IsMousePress() const;
    bool IsRepeatPress() const;
    bool IsResetPress(TMouseButton button, TShiftState shift) const;
    /// Answers whether the press goes on.
    bool JumpToPoint(int x, int y);
    void BeginPress(TMouseButton button, TShiftState shift, TPoint screenPos);
    /// Also settles the zone.
    TDragState ChoosePress(TMouseButton button, TShiftState shift);
    void AbandonPress();
    bool BeginCursorDrag(TShiftState shift, TPoint screenPos);
    void FollowCursorDrag(TShiftState shift);
    void EndPress(TShiftState shift);
    void EndCursorDrag();
    void ResetModifiers();
    void InvalidatePauseMarks();

    void BeginLinkedDrag();
    void ReleaseIfChanged();
    TMovement MovementOf(double up, double right) const;
    TDragScale DragScale() const;
    void DelayedChange(TObject* sender);

    std::int64_t ValueAfterStep(int amount) const;
    void BeginRepeat();
    void Repeat(TObject* sender);
    void StepAndSchedule(int interval);

    void BeginTouch(TTouchPoint& point);
    void FollowTouch(const TTouchPoint& point);
    void EndTouch();
    void FollowPan(const TGestureEventInfo& info);
    void FollowTwoFingers(const TGestureEventInfo& info, double travel);
    void BeginGesture(double travel);
    void FollowGesture(double travel);

    void Glide();
    void FadeFX();
    bool FXTurnsBack() const;
    void SetHoverFX(bool on);
    void MouseEntered();
    void MouseLeft();

    TWheelOptions FOptions = wwAutoSize;
    TTrackBarOrientation FOrientation = trVertical;
    int FMoveSpeed = 32;
    TSlowMotionDiv FSlowMotionDiv = 4;
    int FShiftSpeedMultiplier = 2;
    TMouseButton FMouseButton = mbLeft;
    TWatched<TCustomWheel> FLinkedWheel;
    int FHotSideX = 0;
    int FHotSideY = 0;
    std::vector<int> FPauses;
    int FLastValue = 0;

    TDragState FDragState = TDragState::Idle;
    TDragTrack FTrack;
    /// Any of these makes a drag fine.
    TShiftState FFineMask;
    int FZone = 0;
    bool FPressed = false;
    bool FIgnoresPauses = false;
    /// Whether the endless drag that runs is this wheel's.
    bool FHoldsCursor = false;
    TPointF FLastTouch;
    /// The gesture's latest place, distance or angle, in pixels of a drag.
    double FGestureTravel = 0;

    double FDisplayInvRange = 0;
    bool FSmoothingHeld = false;
    TCursor FOwnCursor = crDefault;
    float FFXLevel = 0;
    bool FFXActive = false;
    bool FMouseOver = false;
    TFXWhen FFXWhen = FX_OnPress;
    TFXBlink FFXBlink = FX_NoBlink;
};
