// The three engines, straight from the DLLs that ship. Each function answers a fresh effect, to be called with the
// input and the output of one block.
#pragma once

#include <cstdio>
#include <memory>

#include "abi/pitch_engine.h"
#include "abi/vst2.h"
#include "abi/win32.h"
#include "support/voice.h"

template <class TFunction>
TFunction ExportOf(const wchar_t* library, const char* name) {
    const auto function = FindExport<TFunction>(LoadLibraryW(library), name);
    if (!function) {
        std::fprintf(stderr, "%s is missing\n", name);
        std::exit(EXIT_FAILURE);
    }
    return function;
}

template <class TEngine, class TParam>
auto PitchEffect(const char* factory, std::initializer_list<std::pair<TParam, float>> settings) {
    const std::shared_ptr<TEngine> engine(ExportOf<TEngine* (*)()>(L"Shared\\qndsp_x64.dll", factory)(),
                                          [](TEngine* e) { e->Destroy(); });
    engine->Init(kRate);
    for (const auto& [id, value] : settings) engine->SetParameter(id, value);
    return [engine](float* in, float* out) { engine->Process(kBlockFrames, kChannels, in, out); };
}

/// As the plug-in sets it up.
inline auto Granular() {
    using enum GeneralTonewarpParam;
    return PitchEffect<GeneralTonewarpIntf, GeneralTonewarpParam>(kGeneralTonewarpFactoryName, {{Pitch, kSemitones},
                                                                                                {GrainLength, 85},
                                                                                                {Density, 3},
                                                                                                {SpacingJitter, 0.3f},
                                                                                                {PositionJitter, 0.2f},
                                                                                                {Mix, 1}});
}

inline auto PSOLA() { return PitchEffect<PSOLAIntf, PSOLAParam>(kPSOLAFactoryName, {{PSOLAParam::Pitch, kSemitones}}); }

/// The tightest feedback loop: a delay below the latency leaves a single sample to go round.
inline auto LoopedPSOLA() {
    using enum PSOLAParam;
    return PitchEffect<PSOLAIntf, PSOLAParam>(kPSOLAFactoryName,
                                              {{Pitch, kSemitones}, {DelayMode, DelayPostShift}, {DelayTime, 1}});
}

inline intptr_t AnswerChorus(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == audioMasterVersion ? kVstVersion : 0;
}

/// As it starts, which is with hiss. Its work does not depend on the signal, so each half of a block is a channel.
inline auto Chorus() {
    const auto entry = ExportOf<TVstEntry>(L"Plugins\\VelvetSwirl\\engine_x64.dll", "VSTPluginMain");
    const std::shared_ptr<AEffect> effect(entry(AnswerChorus),
                                          [](AEffect* e) { e->dispatcher(e, effClose, 0, 0, nullptr, 0); });
    effect->dispatcher(effect.get(), effSetSampleRate, 0, 0, nullptr, kRate);
    return [effect](float* in, float* out) {
        float *inputs[] = {in, in + kBlockFrames}, *outputs[] = {out, out + kBlockFrames};
        effect->processReplacing(effect.get(), inputs, outputs, kBlockFrames);
    };
}
