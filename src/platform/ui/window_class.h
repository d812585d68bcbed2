// Window classes belong to the library that registers them, so two plug-ins in one process never meet. Any thread.
#pragma once

#include <string>

#include "abi/win32.h"

/// Registers a class without cursor and background, unless it is there already. Raises when Windows refuses.
void NeedWindowClass(const std::wstring& name, WNDPROC procedure, UINT style = 0);

/// Windows keeps a library's classes after it is unloaded, their procedures pointing into the void.
void UnregisterWindowClasses();
