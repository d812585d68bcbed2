#pragma once

#include "abi/vector_renderer.h"

/// Takes every call and draws nothing, so that painters need not ask whether there is a renderer.
AggRenderer& NullRenderer();
