/*
 * Bundles the startup steps into one constant step: starting it constructs the sequence over
 * `kSteps`, and stopping it destroys that.
 */
#include "controls/startup.h"

#include <optional>

#include "controls/cursors/cursor_set.h"
#include "controls/endless_drag.h"

namespace {

constexpr TStartupStep kSteps[] = {
    {StartCursors, StopCursors},
    {nullptr, [] { EndEndlessDrag(); }},
};

std::optional<TStartupSequence> running;

}  // namespace

constinit const TStartupStep kControlsStartup{[] { running.emplace(kSteps); }, [] { running.reset(); }};
