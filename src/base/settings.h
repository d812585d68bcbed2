/// The interface settings that all of the maker's programs share, and the way higher floors hear of their changes.
/// UI thread only.
#pragma once

/// What a listener can ask to hear of.
enum class TSettingsEvent {
    SmoothingFactor,   ///< Was set: recompute the animation smoothing.
    FancyAnimations,   ///< Changed: update menu transparency and margins.
    MenuTransparency,  ///< Was set: update menu transparency.
    Cursors,           ///< The input device changed: register the cursors again.
    MenuLook,          ///< The input device or the scale was set: load the default menu look again.
    Scale,             ///< The display metrics were set: drop whatever was sized for the old ones.
};

using TSettingsListener = void (*)();

/// Listeners are called in the order they were added, after the new value is stored. Adding one twice adds it once.
/// The registry is read before higher floors start, so they begin from the current values.
void AddSettingsListener(TSettingsEvent event, TSettingsListener listener);
void RemoveSettingsListener(TSettingsEvent event, TSettingsListener listener);
void NotifySettingsListeners(TSettingsEvent event);

/// How slowly displays follow their values; 128 unless set, 0 for no smoothing.
int SmoothingFactor();
void SetSmoothingFactor(int factor);

/// How much is animated: 0 nothing, 2 unless set, 3 everything.
int FancyAnimationLevel();
void SetFancyAnimations(int level);

bool MenuTransparency();
void SetMenuTransparency(bool transparent);

/// The high-contrast look of selectors, buttons and menus.
bool SharedHighVisibility();
void SetSharedHighVisibility(bool on);

/// What the user points with. Anything but the mouse gets the pen cursor; touch also gets larger hit zones.
enum TInputDeviceType : int { idtMouse = 0, idtPen = 1, idtTouch = 2 };
enum class TCursorRefresh { Now, Skip };

TInputDeviceType InputDeviceType();
void SetInputDeviceType(TInputDeviceType type, TCursorRefresh refresh = TCursorRefresh::Now);

/// The pixels per inch asked for the cursors; 0 when none was.
int CursorsPPI();
void SetCursorsPPI(int ppi);
