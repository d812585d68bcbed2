// A silent VST 2 effect that stands in for the chorus engine, so that a test can ask Velvet Swirl what the engine asks
// it once a block: where the song is.
#include "abi/export.h"
#include "abi/vst2.h"
#include "abi/vst2_opcodes.h"

namespace {

constexpr int kParamCount = 17;

AEffect effect;
TVstDispatcher host = nullptr;

std::intptr_t Dispatch(AEffect*, std::int32_t, std::int32_t, std::intptr_t, void*, float) { return 0; }
void Silence(AEffect*, float**, float**, std::int32_t) {}
void Ignore(AEffect*, std::int32_t, float) {}
float Zero(AEffect*, std::int32_t) { return 0; }

}  // namespace

ENTRY_POINT AEffect* VSTPluginMain(TVstDispatcher audioMaster) {
    host = audioMaster;
    effect = {.magic = kEffectMagic,
              .dispatcher = Dispatch,
              .process = Silence,
              .setParameter = Ignore,
              .getParameter = Zero,
              .numParams = kParamCount,
              .numInputs = 2,
              .numOutputs = 2,
              .flags = effFlagsCanReplacing,
              .uniqueID = FourCC("Time"),
              .processReplacing = Silence};
    return &effect;
}

/// The host's answer to a request for these fields.
ENTRY_POINT const VstTimeInfo* AskTime(std::int32_t fields) {
    return reinterpret_cast<const VstTimeInfo*>(host(&effect, audioMasterGetTime, 0, fields, nullptr, 0));
}
