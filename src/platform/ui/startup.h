#pragma once

#include "platform/core/startup.h"

/// Ends the windows that belong to no form of a plug-in instance. Call it when the last instance goes.
void CloseApplicationWindows();

/// Gives Windows back all that the class layer took. It can be used again afterwards.
void StopPlatform();

/// The class layer sets itself up on first use, so there is only something to stop.
inline constexpr TStartupStep kPlatformStartup{nullptr, StopPlatform};
