#include "forms/window/mouse_wheel.h"

#include "controls/bases/control_tools.h"
#include "forms/window/scopes.h"

void RouteMouseWheel(TWinControl& window, TMessage& message, bool alsoWhileCaptured) {
    const bool isDropped = (GetCapture() && !alsoWhileCaptured) || window.ControlState().Has(csRedirectingWheel);
    if (!isDropped) {
        // What a control inside the window leaves climbs through its parents, and so reaches the window by itself.
        const TControl* hovered = FindDragTarget(message.Pos(), false);
        const bool climbsToWindow = hovered != &window && window.ContainsControl(hovered);

        const TWatched<TWinControl> alive(&window);
        {
            const TControlStateScope redirecting(window, csRedirectingWheel);
            RedirectMouseWheel(window, message, TWheelDelivery::Perform);
        }
        if (alive && message.Result == 0 && !climbsToWindow) DoMouseWheelMessage(window, message);
    }
    message.Result = 1;
}
