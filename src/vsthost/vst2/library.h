// Finding the way into a VST 2 library. `entryName` may be null; it is tried before the usual names.
#pragma once

#include <string>

#include "abi/vst2.h"
#include "platform/ui/handles.h"

/// Whether the file exports an entry, in any letter case. None of it is run.
bool HasEntryExport(const std::wstring& fileName, const char* entryName);

/// Null on failure, for which the system shows no box. What the library does to the floating-point state is undone.
TModuleHandle SafeLoadLibrary(const std::wstring& fileName);

/// Null when there is none.
TVstEntry FindEntryPoint(HMODULE module, const char* entryName);
