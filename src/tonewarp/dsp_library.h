// The library of the pitch engines. It is loaded on first use, so that the plug-in's own loads without it; what fails
// is tried again next time, and shows no message. UI thread only.
#pragma once

#include <memory>

#include "abi/pitch_engine.h"

struct TEngineDeleter {
    void operator()(auto* engine) const { engine->Destroy(); }
};

template <class TEngine>
using TEnginePtr = std::unique_ptr<TEngine, TEngineDeleter>;

/// Null without the library or its export.
TEnginePtr<PSOLAIntf> CreatePsolaEngine();
TEnginePtr<GeneralTonewarpIntf> CreateGeneralEngine();

/// No engine may be left.
void UnloadDspLibrary();
