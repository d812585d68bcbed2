// Touch: telling Windows what the control under a finger wants, and handing gestures to that control.
#include <algorithm>
#include <vector>

#include "platform/ui/win_control.h"

namespace {

// Ties together the three forms of one gesture: what Windows reports, what the event carries, and
// the flag by which a control asks for it.
struct TGestureKind {
    DWORD SystemID;
    TGestureID ID;
    TInteractiveGesture Flag;
};

constexpr TGestureKind kGestureKinds[] = {
    {GID_ZOOM, igiZoom, igZoom},
    {GID_PAN, igiPan, igPan},
    {GID_ROTATE, igiRotate, igRotate},
    {GID_TWOFINGERTAP, igiTwoFingerTap, igTwoFingerTap},
    {GID_PRESSANDTAP, igiPressAndTap, igPressAndTap},
};

constexpr std::pair<TInteractiveGestureOption, DWORD> kPanOptions[] = {
    {igoPanSingleFingerHorizontal, GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
    {igoPanSingleFingerVertical, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY},
    {igoPanInertia, GC_PAN_WITH_INERTIA},
    {igoPanGutter, GC_PAN_WITH_GUTTER},
};

// Bits of the answer to the tablet service's query.
constexpr LRESULT kDisablePressAndHold = 0x1;
constexpr LRESULT kForceTouchUIOff = 0x200;
constexpr LRESULT kDisableFlickFallbackKeys = 0x100000;

// `Describe` takes over the flag bits from Windows as they are, which works only while these
// values agree.
static_assert(gfBegin == GF_BEGIN && gfInertia == GF_INERTIA && gfEnd == GF_END);

// The line ends at the first control without `igoParentPassthrough`, or at the root.
TControl* NextInLine(TControl& control) {
    return control.Touch().InteractiveGestureOptions.Has(igoParentPassthrough) ? control.Parent() : nullptr;
}

/// The first that wants the gesture, from `control` outwards.
TControl* FindTaker(TControl* control, TInteractiveGesture gesture) {
    while (control && !control->Touch().InteractiveGestures.Has(gesture)) control = NextInLine(*control);
    return control;
}

GESTURECONFIG ConfigFor(const TGestureKind& kind, TControl* taker) {
    // The fields are the gesture, what is wanted and what is blocked. A gesture that nobody takes
    // is blocked outright.
    if (!taker) return {kind.SystemID, 0, GC_ALLGESTURES};
    GESTURECONFIG config{kind.SystemID, GC_ALLGESTURES, 0};
    if (kind.Flag != igPan) return config;
    // Each pan option is named as either wanted or blocked, so none is left to a default. With
    // only `igoPanInertia` set, that bit joins `dwWant` and the other three go to `dwBlock`.
    for (const auto& [option, bit] : kPanOptions) {
        (taker->Touch().InteractiveGestureOptions.Has(option) ? config.dwWant : config.dwBlock) |= bit;
    }
    return config;
}

TGestureEventInfo Describe(const GESTUREINFO& gesture, TGestureID id) {
    TGestureEventInfo info{.GestureID = id,
                           .Location = {gesture.ptsLocation.x, gesture.ptsLocation.y},
                           .Flags = TInteractiveGestureFlags::FromBits(std::uint8_t(gesture.dwFlags))};
    const auto argument = DWORD(gesture.ullArguments);
    if (id == igiRotate) {
        // The first message carries the angle of the fingers themselves.
        info.Angle = info.Flags.Has(gfBegin) ? 0 : GID_ROTATE_ANGLE_FROM_ARGUMENT(LOWORD(argument));
    } else if (id == igiPressAndTap) {
        // The second finger comes as a signed offset from the first: a low word of 0xFFF6 is -10,
        // a tap ten pixels to the left. Without the cast to `short` it would be 65526.
        info.TapLocation = info.Location + TPoint{short(LOWORD(argument)), short(HIWORD(argument))};
    } else {
        info.Distance = int(argument);
    }
    return info;
}

}  // namespace

void TWinControl::UpdateTouchRegistration() {
    const auto takesTouch = [](TControl* control) { return control->ControlStyle().Has(csTouch); };
    // Graphic controls have no window of their own, so this one registers on their behalf and has
    // to look again whenever one comes or goes.
    const bool wanted = FHandle && (takesTouch(this) || std::ranges::any_of(FGraphicControls, takesTouch));
    if (wanted == FTakesTouch) return;
    FTakesTouch = wanted;
    wanted ? RegisterTouchWindow(FHandle, 0) : UnregisterTouchWindow(FHandle);
}

LRESULT TWinControl::TabletStatus(TPoint screenPos) {
    const TTabletOptions options = ControlAtScreenPos(screenPos).TabletOptions();
    // Two of these bits forbid something, so they are set when the option is missing; the middle
    // one is set when its option is there. An empty set gives 0x100001.
    return (options.Has(toPressAndHold) ? 0 : kDisablePressAndHold) |
           (options.Has(toTouchUIForceOff) ? kForceTouchUIOff : 0) |
           (options.Has(toFlickFallbackKeys) ? 0 : kDisableFlickFallbackKeys);
}

void TWinControl::ConfigureGestures(TPoint screenPos) {
    TControl& touched = ControlAtScreenPos(screenPos);
    std::vector<GESTURECONFIG> configs;
    // One window can hold graphic controls with different wishes, so every kind is set anew for
    // the control under the finger.
    for (const TGestureKind& kind : kGestureKinds) configs.push_back(ConfigFor(kind, FindTaker(&touched, kind.Flag)));
    SetGestureConfig(FHandle, 0, UINT(configs.size()), configs.data(), sizeof(GESTURECONFIG));
}

bool TWinControl::HandleGesture(const TMessage& message) {
    const auto handle = HGESTUREINFO(message.LParam);
    GESTUREINFO gesture{.cbSize = sizeof gesture};
    // On each `false` the handle stays open, because the default window procedure closes it for
    // messages it is given. A handled gesture is closed here instead.
    if (!GetGestureInfo(handle, &gesture)) return false;
    const auto kind = std::ranges::find(kGestureKinds, gesture.dwID, &TGestureKind::SystemID);
    if (kind == std::end(kGestureKinds) || !RouteGesture(Describe(gesture, kind->ID))) return false;
    CloseGestureInfoHandle(handle);
    return true;
}

bool TWinControl::RouteGesture(TGestureEventInfo info) {
    // `GestureID` has to be one from `kGestureKinds`, as the row found is read at once.
    const TInteractiveGesture flag = std::ranges::find(kGestureKinds, info.GestureID, &TGestureKind::ID)->Flag;
    // A gesture stays with the control where it began, even when the fingers move over another. A
    // new one is looked up only at the start or when the old one is gone.
    if (info.Flags.Has(gfBegin) || !FGestureControl) FGestureControl = &ControlAtScreenPos(info.Location);
    TWatched<TControl> taker(FindTaker(FGestureControl, flag));
    if (info.Flags.Has(gfEnd)) FGestureControl = nullptr;

    const TWatched<TWinControl> self(this);
    // An unhandled gesture goes on outwards as far as passthrough allows. `info` keeps its screen
    // coordinates, and each taker gets a copy in its own.
    for (; taker; taker = FindTaker(NextInLine(*taker), flag)) {
        TGestureEventInfo local = info;
        local.Location = taker->ScreenToClient(info.Location);
        local.TapLocation = taker->ScreenToClient(info.TapLocation);
        bool handled = false;
        taker->DoGesture(local, handled);
        // If the handler freed the taker or this control, the gesture counts as taken and neither
        // is touched again.
        if (handled || !taker || !self) return true;
    }
    return false;
}
