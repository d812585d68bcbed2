// The library's entry points. The primitives are defined by topic in signal/ and image/.
#pragma once

#include "abi/export.h"
#include "abi/vecprims.h"
#include "abi/vector_renderer.h"

#define DECLARE_ENTRY(result, name, parameters) ENTRY_POINT result name parameters noexcept;
VECPRIMS_ENTRIES(DECLARE_ENTRY)
#undef DECLARE_ENTRY

ENTRY_POINT AggRenderer* AggCreateInstance() noexcept;
