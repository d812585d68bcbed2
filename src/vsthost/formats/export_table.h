#pragma once

#include <string>
#include <vector>

#include "platform/core/stream.h"

/// The names that a 64-bit Windows library exports, in the order of its table. `file` is the library as it lies on
/// disk; anything else gives none, and a damaged table gives those that can be read.
std::vector<std::string> ReadExportNames(TByteSpan file);
