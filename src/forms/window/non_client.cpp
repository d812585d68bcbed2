/*
 * Makes a border by shrinking the rectangle that Windows proposes, and works out the matching
 * client area for a control from its bounds alone.
 */
#include "forms/window/non_client.h"

#include <algorithm>

void AnswerNCCalcSize(TMessage& message, const TMargins& border) {
    // Both forms of the message begin with the rectangle.
    RECT& proposed = message.Data<RECT>();
    TRect client = border.Inside(AsRect(proposed));
    // A window smaller than its border gets an empty client area, not an inverted one: 5 wide with
    // 4 at each side would give -3.
    client.Right = std::max(client.Right, client.Left);
    client.Bottom = std::max(client.Bottom, client.Top);
    proposed = AsRECT(client);
    message.Result = 0;
}

void RemeasureFrame(TWinControl& window) {
    constexpr UINT kOnlyTheFrame =
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
    if (!window.HandleAllocated()) return window.Realign();
    SetWindowPos(window.Handle(), nullptr, 0, 0, 0, 0, kOnlyTheFrame);
}

TRect ClientRectInside(const TControl& window, const TMargins& border) {
    const TRect client = border.Inside(window.BoundsRect());
    return {0, 0, std::max(client.Width(), 0), std::max(client.Height(), 0)};
}
