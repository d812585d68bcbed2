#pragma once

#include "platform/core/startup.h"

/// Sets the floating-point state, binds the outside libraries and reads the shared settings.
/// Throws "Shared folder not found" when the installation cannot be located.
extern const TStartupStep kBaseStartup;
