/*
 * Holds the range, the position and the selection of a scroll bar, and moves them over time.
 * `SetPositionEx` and `SetSelection` lead to `ChangeValue`, which stores the new value at once and
 * either fires `OnChange` or starts a glide. During a glide `FPosition` is already the target,
 * while `FGlidingPosition` is what shows and `SmoothingTick` fires the event. After a drag,
 * `DoRelease` turns the speed of the flick into inertia, or else brings the position back into the
 * move range; page snapping follows.
 */
#include <cmath>
#include <limits>
#include <utility>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "controls/scroller/scroller.h"
#include "platform/ui/clock.h"

namespace {

constexpr double kLongestSelection = std::numeric_limits<int>::max();
constexpr float kAutoElasticPixels = 300;
constexpr double kSmootherShape = 0.999;
constexpr int kOvershootInertiaMs = 250;
/// The shared smoothing factor at which a glide's time constant is the smoothing time as it stands.
constexpr double kPlainSmoothingFactor = 256;

/// How much of an overshoot shows, when there is `room` for it.
double CompressedOvershoot(double overshoot, double room) {
    // Small pulls show at about half their size and larger ones ever less: with a room of 300, a
    // pull of 30 shows as about 14 and one of 300 as about 50.
    return room > 0 ? std::atan(overshoot / room * 4) * 0.125 * room : overshoot;
}

}  // namespace

// The range

void TQuickScroller::SetMin(double min) {
    // `FMin` already contains the elastic margin, so it is taken off here and for the other end;
    // otherwise `SetRange` would add it twice.
    if (min != FMin + FElasticMargin) SetRange(min, FMax - FElasticMargin);
}

void TQuickScroller::SetMax(double max) {
    if (max != FMax - FElasticMargin) SetRange(FMin + FElasticMargin, max);
}

void TQuickScroller::SetRange(double min, double max, double selMin) {
    FSelMin = FOptions.Has(nbCanSelect) ? selMin : 0;
    FMin = min;
    FMax = std::max(min + FSelMin, max);
    FElasticMargin = 0;
    // Comes before the margin is added, so that the move range keeps the limits asked for. At
    // scale 1, a range of 0 to 1000 then widens to -300 to 1300 around a move range of 0 to 1000.
    SetMoveRange(FMin, FMax);
    if (FOptions.Has(nbAutoElastic) && FancyAnimationLevel() > 0) {
        FElasticMargin = Metrics().ScaleInt(kAutoElasticPixels);
        FMin -= FElasticMargin;
        FMax += FElasticMargin;
    }

    const auto confine = [](std::optional<double>& shown, TSmootherState& state, double low, double high) {
        if (!shown || (*shown >= low && *shown <= high)) return;
        shown = std::clamp(*shown, low, high);
        // The smoother has a state of its own and would otherwise carry on from the value outside
        // the range.
        ResetSmoother(state, *shown);
    };
    confine(FGlidingPosition, FPositionSmoother, FMin, FMax);
    confine(FGlidingLength, FLengthSmoother, 0, FMax - FMin);
    SetEnabled(FMax > FMin);
}

void TQuickScroller::SetMoveRange(double min, double max) {
    FMoveMin = std::max(FMin, min);
    FMoveMax = std::max(FMoveMin, std::min(FMax, max));
    // A range that shrinks must not make an endless bar wrap.
    const auto confine = [this](double position) { return std::clamp(position, FMin, FMax); };
    SetSelection(confine(FPosition), confine(FPosition + FSelLength), false);
    // The number of pages depends on `FMax`, so with `nbPages` the arrows and the track have to be
    // laid out again too.
    FOptions.Has(nbPages) ? UpdateLayout() : UpdateKnobSize();
}

// The value

double TQuickScroller::ClampSpanStart(double position, double length) const {
    if (FOptions.Has(nbInteger)) position = std::nearbyint(position);
    // The last start at which the whole span fits. In a range of 0 to 100 with a length of 10 it
    // is 90: a start of 95 becomes 90, or 0 on an endless bar, which does not wrap during a drag.
    const double last = std::max(FMin, FMax - length);
    const bool wraps = FOptions.Has(nbEndless) && FDrag.Mode == TDragMode::None;
    if (position < FMin) return wraps ? last : FMin;
    if (position > last) return wraps ? FMin : last;
    return position;
}

void TQuickScroller::SetPosition(double position) {
    FPosition = ClampPosition(position);
    PlaceKnob();
}

void TQuickScroller::SetPositionEx(double position, bool notify, TScrollFlags flags) {
    ChangeValue(position, FSelLength, notify, flags);
}

void TQuickScroller::SetSelMin(double length) {
    FSelMin = FOptions.Has(nbCanSelect) || IsLoading() ? std::clamp(length, 0.0, FMax - FMin) : 0;
    SetSelection(FPosition, FPosition + FSelLength, false);
}

void TQuickScroller::SetSelection(double from, double to, bool notify, TScrollFlags flags) {
    from = ClampSpanStart(from, 0);
    to = ClampSpanStart(to, 0);
    if (from > to) std::swap(from, to);
    if (to - from >= FSelMin) return ChangeValue(from, to - from, notify, flags);
    // Widens a selection that is too short around its middle, then moves it inside. With a range
    // of 0 to 100 and a minimum of 10, ends of 98 and 100 give a start of 94, which becomes 90.
    ChangeValue(ClampSpanStart((from + to - FSelMin) / 2, FSelMin), FSelMin, notify, flags);
}

void TQuickScroller::ChangeValue(double position, double length, bool notify, TScrollFlags flags) {
    if (flags.Has(sfInMoveRange)) {
        // Limits the end separately, so a span that sticks out gets shorter: with a move range of
        // 0 to 100, 10 units from 95 become 5.
        const double end = std::clamp(position + length, FMoveMin, FMoveMax);
        position = std::clamp(position, FMoveMin, FMoveMax);
        length = end - position;
    }
    const double oldPosition = FPosition, oldLength = FSelLength;
    // Has to be set before `SetPosition`, because `PlaceKnob` sizes the knob by it.
    FSelLength = FOptions.Has(nbCanSelect) ? std::min(std::max(length, FSelMin), kLongestSelection) : 0;
    SetPosition(position);

    // Empty unless a release was asked for. An `OnChange` handler may destroy the bar, and the
    // test at the end covers both cases.
    const TWatched<TControl> self(flags.Has(sfRelease) ? this : nullptr);
    if (FPosition != oldPosition || FSelLength != oldLength) {
        if (FInertiaTime != 0 && !flags.Has(sfKeepInertia)) {
            StopInertia();
            // Follows `StopInertia`, which clears the earlier samples.
            if (flags.Has(sfSample)) FFlick.Sample(FPosition, MillisecondClock());
        }
        // A negative smoothing time lets the length glide as well; otherwise a change of length
        // takes effect at once.
        const bool mayGlide = flags.Has(sfSmooth) && (FSmoothingTime < 0 || FSelLength == oldLength);
        const bool glides = mayGlide && StartSmoothing(oldPosition, oldLength);
        if (!glides) StopSmoothing(false);
        if (FOptions.Has(nbUpdateOnChange)) Update();
        if (notify && !glides) OnChange.Fire(this);
    }
    if (self) DoRelease();
}

double TQuickScroller::GetDisplayPosition() const {
    const double position = FGlidingPosition ? std::clamp(*FGlidingPosition, FMin, FMax) : FPosition;
    if (!FOptions.Has(nbElastic)) return position;
    if (position < FMoveMin) return FMoveMin - CompressedOvershoot(FMoveMin - position, FMoveMin - FMin);
    if (position > FMoveMax) return FMoveMax + CompressedOvershoot(position - FMoveMax, FMax - FMoveMax);
    return position;
}

// Gliding

double TQuickScroller::StopThreshold() const { return FOptions.Has(nbInteger) ? 0.5 : 0x1p-20; }

void TQuickScroller::SetSmoothingTime(int time) {
    StopSmoothing(true);
    FSmoothingTime = time;
}

/// Answers whether it glides now.
bool TQuickScroller::StartSmoothing(double oldPosition, double oldLength) {
    if (FSmoothingTime == 0 || SmoothingFactor() < 1) return false;
    // The ticks read the target from `FPosition`, so a glide under way needs no new start.
    if (FGlidingPosition) return true;
    if (!AddAnimCallback(Bind<&TQuickScroller::SmoothingTick>(this), false)) return false;

    // The time constant in frames: a time of 100, a factor of 256 and an interval of 10 give 10.
    const double frames =
        std::abs(double(FSmoothingTime)) * SmoothingFactor() / (AnimInterval() * kPlainSmoothingFactor);
    SetupSmoother(FSmoother, TSmootherMode::TwoStages, frames, kSmootherShape);
    FGlidingPosition = oldPosition;
    ResetSmoother(FPositionSmoother, oldPosition);
    if (FSmoothingTime < 0) {
        FGlidingLength = oldLength;
        ResetSmoother(FLengthSmoother, oldLength);
    }
    return true;
}

void TQuickScroller::SmoothingTick() {
    const auto shown = [this] { return std::pair(FGlidingPosition.value_or(FPosition), GetDisplaySelLength()); };
    const auto before = shown();
    for (int frame = AnimElapsedFrames(); frame > 0; --frame) {
        FGlidingPosition = SmootherStep(FSmoother, FPositionSmoother, FPosition);
        if (FGlidingLength) FGlidingLength = SmootherStep(FSmoother, FLengthSmoother, FSelLength);
    }
    const auto [position, length] = shown();
    if (std::max(std::abs(position - FPosition), std::abs(length - FSelLength)) <= StopThreshold()) {
        // Ends the glide without an event, since the line below fires it. From here on `shown`
        // gives the exact target.
        StopSmoothing(false);
    }
    if (FSmoothingTime >= 0 || shown() != before) OnChange.Fire(this);
}

void TQuickScroller::StopSmoothing(bool notify) {
    if (!FGlidingPosition) return;
    const bool jumps = *FGlidingPosition != FPosition || GetDisplaySelLength() != FSelLength;
    RemoveAnimCallback(Bind<&TQuickScroller::SmoothingTick>(this));
    FGlidingPosition = FGlidingLength = std::nullopt;
    if (notify && jumps) OnChange.Fire(this);
}

// After the release

void TQuickScroller::SetInertiaTime(int time) {
    if (time == FInertiaTime) return;
    StopInertia();
    FInertiaTime = time;
}

void TQuickScroller::DoRelease() {
    const TWatched<TControl> self(this);
    OnRelease.Fire(this);
    if (!self) return;

    const bool hasInertia = FInertiaTime != 0 && FancyAnimationLevel() >= 1;
    // Multiplied by the interval, the speed becomes the distance for one tick.
    FVelocity = hasInertia ? FFlick.TakeSpeed(FPosition, MillisecondClock()) * AnimInterval() : 0;
    const bool flicks =
        std::abs(FVelocity) > StopThreshold() && AddAnimCallback(Bind<&TQuickScroller::InertiaTick>(this), true);
    // With a flick under way, the return into the move range waits for `StopInertia`.
    if (!flicks) SnapBack();
    SnapToPage();
}

void TQuickScroller::InertiaTick() {
    const bool overshoots = FOptions.Has(nbElastic) && IsOutsideMoveRange();
    FVelocity *= AnimDecayFactor(float(overshoots ? std::min(FInertiaTime, kOvershootInertiaMs) : FInertiaTime));
    // Without `sfKeepInertia`, `ChangeValue` would end the flick at its first step.
    SetPositionEx(FPosition + FVelocity, true, sfSmooth | sfKeepInertia);
    if (std::abs(FVelocity) >= StopThreshold()) return;
    StopInertia();
    SnapToPage();
}

void TQuickScroller::StopInertia() {
    // Also ends the recursion: `SnapBack` sets a position without `sfKeepInertia`, so
    // `ChangeValue` calls this again and finds the callback gone.
    if (!RemoveAnimCallback(Bind<&TQuickScroller::InertiaTick>(this))) return;
    FFlick.Clear();
    SnapBack();
}

void TQuickScroller::SnapBack() {
    if (FOptions.Has(nbElastic) && IsOutsideMoveRange()) {
        SetPositionEx(std::clamp(FPosition, FMoveMin, FMoveMax), true, sfSmooth);
    }
}

void TQuickScroller::SnapToPage() {
    if (!FOptions.HasAny(nbPages | nbSnapToPage) || FPageSize <= 0) return;
    // Multiples count from 0, and the end of the range may cut the last one short: with pages of
    // 100 and an end of 280, 260 goes to 280 instead of 300.
    SetPositionEx(std::min(std::nearbyint(FPosition / FPageSize) * FPageSize, FMax), true, sfSmooth | sfKeepInertia);
}
