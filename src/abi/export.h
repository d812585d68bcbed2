#pragma once

/// Marks an entry point of a library. Nothing else is exported, and no exception may leave one.
#ifdef _WIN32
#define ENTRY_POINT extern "C" __declspec(dllexport)
#else
#define ENTRY_POINT extern "C" __attribute__((visibility("default")))
#endif
