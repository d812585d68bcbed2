/*
 * Counts nested busy periods and swaps the cursor only at the outermost begin and end, which share
 * savedCursor.
 */
#include "base/busy_cursor.h"

#include "base/settings.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kWaitAnimationLevel = 3;
constexpr DWORD kCursorSuppressed = 0x2;

TWaitAnimationHooks waitAnimation;
int busyLevel = 0;
HCURSOR savedCursor = nullptr;

bool CursorIsHidden() {
    CURSORINFO info{.cbSize = sizeof info};
    // A cursor that the system merely suppresses does not count as hidden.
    return GetCursorInfo(&info) && !(info.flags & (CURSOR_SHOWING | kCursorSuppressed));
}

}  // namespace

void SetWaitAnimationHooks(TWaitAnimationHooks hooks) { waitAnimation = hooks; }

void BeginBusyCursor() {
    if (busyLevel == 0) {
        // Returning before the increment keeps the level at 0, so the matching EndBusyCursor also
        // does nothing.
        if (CursorIsHidden()) return;
        const bool animate = FancyAnimationLevel() >= kWaitAnimationLevel && waitAnimation.Start;
        savedCursor = SetCursor(Screen().Cursors(animate ? crArrow : kBusyCursor));
        if (animate) waitAnimation.Start();
    }
    ++busyLevel;
}

void EndBusyCursor() {
    if (busyLevel == 0 || --busyLevel > 0) return;
    if (waitAnimation.Stop) waitAnimation.Stop();
    SetCursor(savedCursor);
}
