// The maker's shared tools library, of which we use one export. It is optional, and not part of this project.
#pragma once

#include <cstdint>

#include "abi/win32.h"

inline constexpr wchar_t kCursorLibraryName[] = L"REDavud.dll";

/// The export "CreateCursorFromFont": a character of the cursor font as a cursor, or null. `color` is a colour value,
/// -1 for white. The handle stays the library's. UI thread.
using TCreateCursorFromFont = HCURSOR (*)(wchar_t character, std::int32_t id, std::int32_t color);
