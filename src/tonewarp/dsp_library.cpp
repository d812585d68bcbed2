/*
 * Creates pitch engines through factory functions that a DLL exports. The module handle and both
 * factories are kept between calls; creating an engine binds its factory first, which loads the
 * library if need be.
 */
#include "tonewarp/dsp_library.h"

#include <utility>

#include "base/shared_folder.h"

namespace {

HMODULE library = nullptr;
TPSOLAFactory psolaFactory = nullptr;
TGeneralTonewarpFactory generalFactory = nullptr;

bool LoadDspLibrary() {
    if (!library) library = LoadSharedDll(L"qndsp", true);
    return library != nullptr;
}

template <class TFactory>
bool BindDspExport(TFactory& cache, const char* name) {
    if (!cache && LoadDspLibrary()) cache = FindExport<TFactory>(library, name);
    return cache != nullptr;
}

}  // namespace

TEnginePtr<PSOLAIntf> CreatePsolaEngine() {
    return TEnginePtr<PSOLAIntf>(BindDspExport(psolaFactory, kPSOLAFactoryName) ? psolaFactory() : nullptr);
}

TEnginePtr<GeneralTonewarpIntf> CreateGeneralEngine() {
    const bool bound = BindDspExport(generalFactory, kGeneralTonewarpFactoryName);
    return TEnginePtr<GeneralTonewarpIntf>(bound ? generalFactory() : nullptr);
}

// The cached factories point into the library, so they are cleared with it, and the next creation
// binds them anew.
void UnloadDspLibrary() {
    psolaFactory = nullptr;
    generalFactory = nullptr;
    if (library) FreeLibrary(std::exchange(library, nullptr));
}
