// A message loop that knows nothing of our windows, like a host's.
#pragma once

#include <deque>
#include <functional>

#include "platform/ui/utility_window.h"

/// Handles what waits in the queue, and what that brings in its turn.
void PumpMessages();

/// Pumps until the condition holds; false when it still does not after a limit that no healthy run reaches.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

/// Acts from inside a loop that is not the test's: a modal form's, or an open menu's. Each step runs once that loop has
/// handled all that the step before caused. Within a step `PumpMessages`, and so real input, leaves the queue alone.
class TScript {
public:
    TScript(std::initializer_list<std::function<void()>> steps) : TScript(std::deque(steps)) {}
    explicit TScript(std::deque<std::function<void()>> steps);
    /// Fails the test when steps are left.
    ~TScript();

    bool IsFinished() const { return FSteps.empty(); }

private:
    bool RunNextStep(TMessage& message);

    std::deque<std::function<void()>> FSteps;
    TUtilityWindow FWindow;
};
