// Every reader of outside bytes, behind one kind of call, for the fuzzer and for the replay of its inputs.
//
// A call hands the bytes to the reader, uses what comes back as a caller would, and answers whether the reader made
// sense of them. It catches only the errors that the reader promises, and raises when another promise is broken.
#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/core/stream.h"

bool TryBmp(TByteSpan bytes);
bool TryPng(TByteSpan bytes);
bool TryTga(TByteSpan bytes);
bool TryWave(TByteSpan bytes);
bool TryCatalogue(TByteSpan bytes);
bool TryEmbeddedCatalogues(TByteSpan bytes);
bool TryTypedValue(TByteSpan bytes);
bool TryFxPreset(TByteSpan bytes);
bool TryVstPreset(TByteSpan bytes);
bool TryHostedState(TByteSpan bytes);
bool TryExportTable(TByteSpan bytes);

struct TFuzzedReader {
    std::string_view Name;  ///< also that of its folder in tests/fuzz/inputs
    bool (*Try)(TByteSpan bytes);
};

inline constexpr TFuzzedReader kFuzzedReaders[] = {
    {"bmp", TryBmp},
    {"png", TryPng},
    {"tga", TryTga},
    {"wave", TryWave},
    {"catalogue", TryCatalogue},
    {"embedded_catalogues", TryEmbeddedCatalogues},
    {"typed_value", TryTypedValue},
    {"fx_preset", TryFxPreset},
    {"vstpreset", TryVstPreset},
    {"hosted_state", TryHostedState},
    {"export_table", TryExportTable},
};

/// No reader's own errors are of this type, so nothing catches it on the way out.
inline void Promise(bool isKept, const char* promise) {
    if (!isKept) throw std::logic_error(promise);
}
