#include <new>

#include "abi/export.h"
#include "engines/pitch/granular_engine.h"
#include "engines/pitch/psola_engine.h"

ENTRY_POINT GeneralTonewarpIntf* GeneralTonewarp_CreateInstance() { return new (std::nothrow) GeneralTonewarpImpl; }

ENTRY_POINT PSOLAIntf* PSOLA_CreateInstance() { return new (std::nothrow) PSOLAImpl; }
