// Fingers on a wheel: as touch points, and as the gestures that Windows makes of them.
#include <utility>

#include "base/touch_engine.h"
#include "controls/wheel/custom_wheel.h"

namespace {

/// What a pixel of a finger's travel, a pixel of a pinch and a radian of a twist are worth in pixels of a mouse drag.
constexpr double kFingerGain = 2;
constexpr double kPinchGain = 0.5;
// A quarter turn, about 1.57 radians, is worth some -100 pixels; the minus sign makes a positive
// angle lower the travel.
constexpr double kTwistGain = -64;
/// A finger that strays this much further from the drag's axis halves the speed.
constexpr double kFingerHalvingPixels = 200;

}  // namespace

void TCustomWheel::DoTouch(int pointCount) {
    TCustomSelector::DoTouch(pointCount);
    if (TouchEngine().GroupCount() == 0) return;
    TTouchPoint& point = TouchEngine().GetGroupPoint(0);
    // Only the first finger on the wheel drags it; later ones are ignored here.
    if (!point.IsFirstOnControl()) return;

    if (point.IsDown()) {
        // A gesture that is already running keeps the wheel, and the new touch goes unused.
        if (!InGesture()) BeginTouch(point);
    } else if (FDragState == TDragState::TouchDrag) {
        point.IsUp() ? EndTouch() : FollowTouch(point);
    }
}

void TCustomWheel::BeginTouch(TTouchPoint& point) {
    // The state does not become TouchDrag, so DoTouch ignores the rest of this touch.
    if (HasDefault() && KeyboardShiftState().Has(ssAlt)) return ResetToDefault();
    point.MarkOrigin();
    SetPressed(true);
    FDragState = TDragState::TouchDrag;
    BeginLinkedDrag();
    // FollowTouch measures its first move from here.
    FLastTouch = {point.X, point.Y};
    SetHoverFX(true);
}

void TCustomWheel::FollowTouch(const TTouchPoint& point) {
    const TPointF last = std::exchange(FLastTouch, {point.X, point.Y});
    // At a scale of 2, ten pixels of travel count as ten: doubled by the gain, then halved by the
    // scale.
    const double gain = kFingerGain / Metrics().Scale();
    auto [along, across] = MovementOf((last.Y - point.Y) * gain, (point.X - last.X) * gain);

    // The stray is measured from the origin that BeginTouch marked, while `along` covers just the
    // last move.
    if (float dx = 0, dy = 0; !FLinkedWheel && point.GetDelta(dx, dy))
        along *= StraySlowdown(MovementOf(-dy, dx).Across, kFingerHalvingPixels);
    DragBy(along, ssTouch);
    if (FLinkedWheel) FLinkedWheel->DragBy(across, ssTouch);
}

void TCustomWheel::EndTouch() {
    ReleaseIfChanged();
    SetPressed(false);
    FDragState = TDragState::Idle;
    SetHoverFX(false);
}

void TCustomWheel::DoGesture(const TGestureEventInfo& info, bool& handled) {
    switch (info.GestureID) {
        case igiPan: FollowPan(info); break;
        case igiZoom: FollowTwoFingers(info, info.Distance * kPinchGain); break;
        // In its first message Windows sends the angle itself, and later the turn since then, so
        // the travel has to begin at 0.
        case igiRotate: FollowTwoFingers(info, info.Flags.Has(gfBegin) ? 0 : info.Angle * kTwistGain); break;
        case igiTwoFingerTap: ResetToDefault(); break;
        default: return TCustomSelector::DoGesture(info, handled);
    }
    handled = true;
}

void TCustomWheel::FollowPan(const TGestureEventInfo& info) {
    // Negated, since screen coordinates grow downwards and a pan upwards should add travel.
    const double travel = -info.Location.Y / double{Metrics().Scale()};
    if (info.Flags.Has(gfBegin)) {
        BeginGesture(travel);
        BeginCursorDrag(ssTouch, ClientToScreen(info.Location));
    } else if (info.Flags.Has(gfEnd)) {
        // The lines after this run in either case, and repeat what EndPress did without effect.
        if (IsMousePress()) EndPress(ssTouch);
        SetPressed(false);
        FDragState = TDragState::Idle;
        EndCursorDrag();
    } else {
        FollowGesture(travel);
    }
}

void TCustomWheel::FollowTwoFingers(const TGestureEventInfo& info, double travel) {
    if (info.Flags.Has(gfBegin)) return BeginGesture(travel);
    // The last message may still carry movement, so it is followed before the release.
    FollowGesture(travel);
    if (!info.Flags.Has(gfEnd)) return;
    ReleaseIfChanged();
    SetPressed(false);
}

void TCustomWheel::BeginGesture(double travel) {
    SetPressed(true);
    BeginValueDrag();
    // The baseline for FollowGesture: if the travel begins at 100 and the next message says 130,
    // the value is dragged by 30.
    FGestureTravel = travel;
}

void TCustomWheel::FollowGesture(double travel) { DragBy(travel - std::exchange(FGestureTravel, travel), {}); }
