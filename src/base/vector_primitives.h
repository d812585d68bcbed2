/// The entries of the vector-primitives library, as function pointers under their own names: `ippsZero_32f(data, n)`.
/// They are bound at start-up and only read afterwards, so any thread may call them.
#pragma once

#include <cstdint>
#include <string>

#include "abi/vecprims.h"

inline namespace vecprims_table {
#define DECLARE_POINTER(result, name, parameters) inline result(*name) parameters = nullptr;
VECPRIMS_ENTRIES(DECLARE_POINTER)
#undef DECLARE_POINTER
}  // namespace vecprims_table

struct HINSTANCE__;  // NOLINT(bugprone-reserved-identifier): what an HMODULE points at, without the Windows headers

/// Loads the library and looks up every name; what is missing goes to the debugger output. True when all were found,
/// and whenever the library was loaded before. Throws when there is no shared folder.
bool BindVecPrims();
void UnloadVecPrims();

/// Whether every pointer above is bound. Callers do not test them, so without this no plug-in instance may be made.
bool VecPrimsAreUsable();

/// The module; null while it is not loaded.
HINSTANCE__* GetVecPrimsHandle();

/// An export under its name or, as retired functions are, under the legacy prefix; null when it is neither.
void* FindVecPrim(HINSTANCE__* module, const std::string& name);

// Blocks of any size, also without the library. A count below 1 does nothing; moved blocks may overlap.
void MoveBytes(const void* source, void* destination, int64_t count);
void MoveSingles(const float* source, float* destination, int64_t count);
void ZeroBytes(void* destination, int64_t count);
void MulSingles(float factor, float* data, int64_t count);
