/*
 * Holds the settings in file-level variables and tells subscribed plain functions about changes. A
 * notifying setter stores its value first and then calls NotifySettingsListeners, so a listener
 * that asks the getter sees the new value. SetSharedHighVisibility and SetCursorsPPI only store,
 * so nobody hears of those two from here.
 */
#include "base/settings.h"

#include <algorithm>
#include <vector>

namespace {

struct TSubscription {
    TSettingsEvent Event;
    TSettingsListener Listener;
    bool operator==(const TSubscription&) const = default;
};

// Constant-initialized, so a listener may be added even while other files' static objects are
// being constructed.
constinit std::vector<TSubscription> subscriptions;

int smoothingFactor = 128;
int fancyAnimationLevel = 2;
bool menuTransparency = true;
bool highVisibility = false;
TInputDeviceType inputDeviceType = idtMouse;
int cursorsPPI = 0;

}  // namespace

void AddSettingsListener(TSettingsEvent event, TSettingsListener listener) {
    const TSubscription subscription{event, listener};
    if (std::ranges::find(subscriptions, subscription) == subscriptions.end()) subscriptions.push_back(subscription);
}

void RemoveSettingsListener(TSettingsEvent event, TSettingsListener listener) {
    std::erase(subscriptions, TSubscription{event, listener});
}

// A listener that is removed during the round is still called in it; one that is added waits for
// the next.
void NotifySettingsListeners(TSettingsEvent event) {
    // A copy, since a listener may add or remove others.
    for (const TSubscription& subscription : std::vector(subscriptions)) {
        if (subscription.Event == event) subscription.Listener();
    }
}

int SmoothingFactor() { return smoothingFactor; }

void SetSmoothingFactor(int factor) {
    smoothingFactor = factor;
    NotifySettingsListeners(TSettingsEvent::SmoothingFactor);
}

int FancyAnimationLevel() { return fancyAnimationLevel; }

void SetFancyAnimations(int level) {
    // An equal level raises nothing, whereas setting the smoothing factor or the menu transparency
    // notifies on each call.
    if (level == fancyAnimationLevel) return;
    fancyAnimationLevel = level;
    NotifySettingsListeners(TSettingsEvent::FancyAnimations);
}

bool MenuTransparency() { return menuTransparency; }

void SetMenuTransparency(bool transparent) {
    menuTransparency = transparent;
    NotifySettingsListeners(TSettingsEvent::MenuTransparency);
}

bool SharedHighVisibility() { return highVisibility; }

void SetSharedHighVisibility(bool on) { highVisibility = on; }

TInputDeviceType InputDeviceType() { return inputDeviceType; }

void SetInputDeviceType(TInputDeviceType type, TCursorRefresh refresh) {
    const bool changed = type != inputDeviceType;
    inputDeviceType = type;
    // Going from mouse to pen with Skip raises only MenuLook; setting the same device again does
    // too.
    if (changed && refresh == TCursorRefresh::Now) NotifySettingsListeners(TSettingsEvent::Cursors);
    NotifySettingsListeners(TSettingsEvent::MenuLook);
}

int CursorsPPI() { return cursorsPPI; }

void SetCursorsPPI(int ppi) { cursorsPPI = ppi; }
