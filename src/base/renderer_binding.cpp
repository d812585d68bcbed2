/*
 * Looks up the renderer factory and overwrites the shared pointer with the result, even when that
 * is null.
 */
#include "base/renderer_binding.h"

#include "abi/win32.h"
#include "base/vector_primitives.h"

bool BindAggCreateInstance() {
    AggCreateInstance = FindExport<TAggCreateInstance>(GetVecPrimsHandle(), "AggCreateInstance");
    return AggCreateInstance != nullptr;
}
