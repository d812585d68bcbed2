/*
 * Keeps a list of finger points, inserting each new one beside those on the same control, and
 * works it in rounds. A message's records become TInput values, Take stores each in its point,
 * DispatchGroups calls DoTouch for groups with news, and RetirePoints drops finished points and
 * readies the rest. FNextPoint is the cursor of the round under way; it is a member because
 * DoTouch may let in another message, which then finishes that round. FGroupFirst and FGroupCount
 * tell the control which points are its own.
 */
#include "base/touch_engine.h"

#include <tuple>
#include <utility>
#include <vector>

#include "base/display_metrics.h"
#include "base/newer_windows.h"
#include "numeric/rounding.h"

namespace {

// Windows gives touch positions and contact sizes in hundredths of a physical pixel.
constexpr float kPixelsPerUnit = 0.01f;
constexpr TTouchFlags kContactFlags = tpMove | tpDown | tpUp;
constexpr TTouchFlags kComparedFlags = kContactFlags | tpInRange | tpPrimary;

TTouchEngine* touchEngine = nullptr;

bool IsHoverOnly(TTouchFlags flags) { return flags.Has(tpInRange) && !flags.HasAny(kContactFlags); }

TPointF InPixels(float x, float y) { return {x * kPixelsPerUnit, y * kPixelsPerUnit}; }

// A control without csTouch gives null rather than its parent, so such a finger is handed to
// nobody.
TControl* TouchTargetAt(TPoint screenPos) {
    TControl* control = FindDragTarget(screenPos, false);
    return control && control->ControlStyle().Has(csTouch) ? control : nullptr;
}

// What counts as news about a finger. Time is left out, since it moves on even while the finger
// rests, and so are the engine's own flags.
auto ComparedState(const TTouchPoint& point) {
    return std::tuple(point.Flags & kComparedFlags, point.X, point.Y, point.ContactWidth, point.ContactHeight);
}

}  // namespace

void TTouchPoint::MarkOrigin() {
    if (!IsDown()) return;
    OriginX = X;
    OriginY = Y;
    OriginTime = OriginTime2 = Time;
}

bool TTouchPoint::GetDelta(float& dx, float& dy) const {
    if (!Flags.HasAny(kContactFlags)) return false;
    // At a TrueScale of 1.5, a way of 30 pixels comes out as 20.
    const float unscale = 1 / MainMetrics().TrueScale();
    dx = (X - OriginX) * unscale;
    dy = (Y - OriginY) * unscale;
    return true;
}

/// One of Windows' records in logical pixels. Only whole pixels can be converted, so the fraction travels apart.
struct TTouchEngine::TInput {
    TInput(const TOUCHINPUT& raw, HWND window)
        : Id(raw.dwID),
          Time(raw.dwTime),
          Flags(TTouchFlags::FromBits(raw.dwFlags).Without(tpDispatched | tpUnchanged)) {
        const TPointF physical = InPixels(static_cast<float>(raw.x), static_cast<float>(raw.y));
        POINT whole{Round(physical.X), Round(physical.Y)};
        // A raw x of 12345 is 123.45 pixels: 123 goes through the conversion, and 0.45 is added
        // back in StoreIn.
        Fraction = physical - ToPointF(AsPoint(whole));
        // Where Windows lacks this function, the physical point is used as it is.
        if (const auto toLogical = NewerWindows().PhysicalToLogicalPoint) toLogical(window, &whole);
        ScreenPos = AsPoint(whole);
        if (raw.dwMask & TOUCHINPUTMASKF_CONTACTAREA) {
            Contact = InPixels(static_cast<float>(raw.cxContact), static_cast<float>(raw.cyContact));
        }
    }

    void StoreIn(TTouchPoint& point) const {
        // Taken before anything is overwritten. As the position is relative to the control, a
        // control that moves under a resting finger counts as a change too.
        const auto before = ComparedState(point);
        const TPointF position =
            ToPointF(point.Control ? point.Control->ScreenToClient(ScreenPos) : ScreenPos) + Fraction;
        point.Time = Time;
        // Windows knows nothing of tpFirstOnControl, so it is carried over from the point.
        // tpDispatched is not, which marks this input as still to be handed out.
        point.Flags = Flags | (point.Flags & tpFirstOnControl);
        point.X = position.X;
        point.Y = position.Y;
        point.ContactWidth = Contact.X;
        point.ContactHeight = Contact.Y;
        point.Flags.Set(tpUnchanged, ComparedState(point) == before);
    }

    uint32_t Id, Time;
    TTouchFlags Flags;
    TPoint ScreenPos;
    TPointF Fraction;
    TPointF Contact{-1, -1};
};

void TTouchEngine::HandleTouchMessage(TWinControl* window, const TMessage& message) {
    const auto handle = reinterpret_cast<HTOUCHINPUT>(message.LParam);
    try {
        FTouchWindow = window;
        // Makes the window report its destruction, upon which Notification clears the points.
        FreeNotification(window);
        ReadAndDispatch(*window, handle, LOWORD(message.WParam));
    } catch (...) {
        RetirePoints();  // Or a finger would come down or lift a second time.
    }
    // Comes after the catch, so the handle is also closed when reading or a control raised an
    // exception.
    if (const auto close = NewerWindows().CloseTouchInputHandle) close(handle);
}

int TTouchEngine::IndexOfControl(const TControl* control) const {
    for (int index = 0; index < FPoints.Count(); ++index) {
        if (FPoints[index]->Control == control) return index;
    }
    return -1;
}

void TTouchEngine::ClearPoints() {
    FTouchWindow = nullptr;
    // Also ends a dispatch under way, since DispatchGroups compares its cursor with the count
    // before each group.
    FPoints.SetCount(0);
}

void TTouchEngine::Notification(TComponent* component, TOperation operation) {
    if (operation != opRemove) return;
    for (const auto& point : FPoints) {
        // The point stays in the list without a control, so that the indexes of a running dispatch
        // do not shift; RetirePoints deletes it later.
        if (point->Control == component) point->Control = nullptr;
    }
    if (component == FTouchWindow) ClearPoints();
}

void TTouchEngine::ReadAndDispatch(TWinControl& window, HTOUCHINPUT handle, UINT count) {
    const auto read = NewerWindows().GetTouchInputInfo;
    std::vector<TOUCHINPUT> records(count);
    if (!read || !read(handle, count, records.data(), sizeof(TOUCHINPUT))) return;

    // All are converted first: the window may not outlive a dispatch.
    std::vector<TInput> inputs;
    inputs.reserve(count);
    for (const TOUCHINPUT& record : records) inputs.emplace_back(record, window.WindowHandle());
    // Inside a dialog that a tap opened, that tap's dispatch is finished first, or it would be handed out again.
    if (FNextPoint) DispatchGroups();
    for (const TInput& input : inputs) Take(input);
    DispatchGroups();
}

void TTouchEngine::Take(const TInput& input) {
    TTouchPoint* point = FindPoint(input.Id);
    if (point && !point->Flags.Has(tpDispatched)) {
        // The second input of a finger in one message must not overwrite the first.
        DispatchGroups();
        // Looked up again because the round may have deleted the point, for example when its first
        // input was a lift.
        point = FindPoint(input.Id);
    }
    if (input.Flags.Has(tpDown) || IsHoverOnly(input.Flags)) point = &Land(point, input);
    // A move or lift of a finger without a point is dropped, as happens after ClearPoints.
    if (point) input.StoreIn(*point);
}

TTouchPoint* TTouchEngine::FindPoint(uint32_t id) const {
    for (const auto& point : FPoints) {
        if (point->Id == id) return point.get();
    }
    return nullptr;
}

/// Gives the finger's point, a new one unless it is `known`, to the control that is under it.
TTouchPoint& TTouchEngine::Land(TTouchPoint* known, const TInput& input) {
    TControl* target = TouchTargetAt(input.ScreenPos);
    // The link lasts as long as the control does, so no point can outlive it unnoticed.
    if (target) FreeNotification(target);
    if (known) {
        known->Control = target;
        return *known;
    }
    // Worked out before the point is in the list, where the search would find the point itself.
    const bool isFirst = input.Flags.Has(tpDown) && target && IndexOfControl(target) < 0;
    TTouchPoint& point = *FPoints.Insert(PlaceForPointOn(target));
    point = {.Control = target, .Id = input.Id, .Flags = TTouchFlags().With(tpFirstOnControl, isFirst)};
    return point;
}

// Returns the index behind the last point on `control`. With points on A, A and B, a new one on A
// goes to 2 and one on B to 3; for a control that has none the answer is 0.
int TTouchEngine::PlaceForPointOn(const TControl* control) const {
    int place = FPoints.Count();
    while (place > 0 && FPoints[place - 1]->Control != control) --place;
    return place;
}

void TTouchEngine::DispatchGroups() {
    // A nested call goes on from the existing cursor and RetirePoints then empties it, which also
    // ends the outer loop.
    if (!FNextPoint) FNextPoint = 0;
    // Both are read afresh: in DoTouch a control may free itself or the window, or let another message in.
    while (FNextPoint && *FNextPoint < FPoints.Count()) DispatchNextGroup();
    RetirePoints();
}

void TTouchEngine::DispatchNextGroup() {
    const int first = FNextPoint.value_or(0);
    TControl* control = FPoints[first]->Control;
    // One changed point is enough for the whole group to be handed out, so the control sees its
    // resting fingers as well.
    bool hasChanged = false;
    int end = first;
    for (; end < FPoints.Count() && FPoints[end]->Control == control; ++end) {
        hasChanged |= !FPoints[end]->Flags.Has(tpUnchanged);
    }
    // Moved on before DoTouch, so a message that arrives inside it cannot hand out the same group
    // again.
    FNextPoint = end;
    if (!control || !hasChanged) return;
    FGroupFirst = first;
    FGroupCount = end - first;
    control->DoTouch(FGroupCount);
}

void TTouchEngine::RetirePoints() {
    FNextPoint.reset();
    FGroupCount = 0;
    // Backwards, because a deletion shifts only the points that were already handled.
    for (int index = FPoints.Count() - 1; index >= 0; --index) {
        TTouchPoint& point = *FPoints[index];
        if (!point.Control || point.IsUp() || IsHoverOnly(point.Flags)) {
            FPoints.Delete(index);
            continue;
        }
        if (point.IsDown()) point.Flags = point.Flags.Without(tpDown) | tpMove;
        // Lets Take overwrite the point with the next input without starting a dispatch first.
        point.Flags |= tpDispatched;
    }
}

TTouchEngine& TouchEngine() {
    if (!touchEngine) touchEngine = Create<TTouchEngine>(nullptr);
    return *touchEngine;
}

void FreeTouchEngine() { Free(std::exchange(touchEngine, nullptr)); }
