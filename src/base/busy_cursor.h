/// Shows that the UI thread is busy. Calls nest. UI thread only.
#pragma once

#include "platform/ui/cursors.h"
#include "platform/ui/handles.h"

/// The busy cursor's place in the screen's table, where the cursor set puts it.
inline constexpr TCursor kBusyCursor = 213;

/// What is shown beside an arrow, in place of the busy cursor, when the user wants everything animated.
struct TWaitAnimationHooks {
    void (*Start)() = nullptr;
    void (*Stop)() = nullptr;
};

/// The floor that has the animation supplies it at start-up. Without one the busy cursor serves.
void SetWaitAnimationHooks(TWaitAnimationHooks hooks);

/// Does nothing while the cursor is hidden.
void BeginBusyCursor();
/// The outermost one brings the earlier cursor back; one too many does nothing.
void EndBusyCursor();

/// The busy cursor for one scope.
class TBusyCursorScope : TScoped {
public:
    TBusyCursorScope() { BeginBusyCursor(); }
    ~TBusyCursorScope() { EndBusyCursor(); }
};
