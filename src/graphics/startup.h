#pragma once

#include "platform/core/startup.h"

/// Chooses the row fill and makes TDIBmp known to the picture class; stopping frees the scratch bitmaps and palettes.
/// Comes after kBaseStartup.
extern const TStartupStep kGraphicsStartup;
