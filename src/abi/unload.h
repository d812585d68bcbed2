#pragma once

#include "abi/win32.h"

/// The thread-event callback of the statically linked C++ run-time.
extern "C" PIMAGE_TLS_CALLBACK __xl_f;

/// The run-time opens handles for a thread when that first meets a guarded static or an exception, and closes them only
/// when the thread ends, which the host's UI thread does long after we are gone. This closes them now. Call it last in
/// `DllMain`, when the library is unloaded from a process that lives on; thread-local variables end with it.
inline void ReleaseRuntimeThreadState() { __xl_f(nullptr, DLL_THREAD_DETACH, nullptr); }
