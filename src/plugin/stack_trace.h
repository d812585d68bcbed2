// Where an exception was raised, for the report that the host gets. Each thread keeps its latest capture.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kMaxStackFrames = 128;

/// Records the innermost return addresses of the caller; from `raisedAt` outwards, if that is among them.
void CaptureStack(const void* raisedAt);
/// A `StackLine` for each.
std::wstring CapturedStackText();

/// "<module base>:<address>: <module tag>" and a carriage return.
std::wstring StackLine(const void* address);
/// The module's file name. The host's wrappers come as effect and as generator under one name, so they get "E" or "G"
/// in front.
std::wstring ModuleTag(std::wstring_view modulePath);
