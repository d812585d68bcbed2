// What the toolkit's windows and its forms do alike. A form has a `TQuickControlCanvasEx`, makes itself a paint root
// (`SetPaintRoot`), answers `WM_PAINT` with `PaintQuickWindow`, and calls these. UI thread only.
#pragma once

#include "controls/bases/quick_options.h"
#include "platform/ui/win_control.h"

/// A paint root draws over its children's windows; any other window leaves them out. Nothing without a window.
void UpdateClipChildren(TWinControl& window, TQuickOptions options);
/// Asks for `WM_TOUCHHITTESTING`, where Windows has it. Nothing without a window.
void RegisterForTouchHitTesting(TWinControl& window);

/// For `CM_CONTROLCHANGE`: a new child that is no form takes the window's metrics, and the paint list goes stale.
void HandleControlChange(TWinControl& window, const TMessage& message);

/// For `WM_GESTURENOTIFY`: a popup menu that stays open keeps all gestures from the windows behind it. Answers whether
/// it did; if not, the message takes its usual way.
bool BlockGesturesBehindPopup(TWinControl& window);

/// Works out the answer to one `WM_TOUCHHITTESTING`: the place nearest to the finger among those it is shown. Of
/// equally near ones the last wins.
class TTouchHitTest {
public:
    explicit TTouchHitTest(const TMessage& message);

    void Consider(const TRect& screenRect);
    /// Those without a window that are touch targets.
    void ConsiderChildren(const TWinControl& window);
    LRESULT Answer() const;

private:
    const TOUCH_HIT_TESTING_INPUT& FInput;
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION FBest;
};
