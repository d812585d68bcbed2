/*
 * Hands new engines to callers through plain functions, with null instead of an exception when
 * memory runs out.
 */
#include <new>

#include "abi/export.h"
#include "engines/pitch/granular_engine.h"
#include "engines/pitch/psola_engine.h"

ENTRY_POINT GeneralTonewarpIntf* GeneralTonewarp_CreateInstance() noexcept {
    return new (std::nothrow) GeneralTonewarpImpl;
}

ENTRY_POINT PSOLAIntf* PSOLA_CreateInstance() noexcept { return new (std::nothrow) PSOLAImpl; }
