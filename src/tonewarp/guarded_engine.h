#pragma once

#include <algorithm>
#include <mutex>

#include "tonewarp/dsp_library.h"

/// A pitch engine that the UI thread may set up while the audio thread renders. The audio thread never waits: a block
/// that comes in the middle of `Init` or `Reset` is silent. Without an engine, all are.
template <class TRate, class TParam>
class TGuardedEngine {
public:
    static constexpr int kChannels = 2;

    explicit TGuardedEngine(TEnginePtr<IPitchEngine<TRate, TParam>> engine) : FEngine(std::move(engine)) {}

    bool Exists() const { return FEngine != nullptr; }

    /// Every parameter has to be set again afterwards.
    void Init(int sampleRate) {
        const std::lock_guard lock(FRenderLock);
        if (FEngine) FEngine->Init(TRate(sampleRate));
    }

    void Reset() {
        const std::lock_guard lock(FRenderLock);
        if (FEngine) FEngine->Reset();
    }

    void Set(TParam id, double value) {
        if (FEngine) FEngine->SetParameter(id, float(value));
    }

    /// In samples.
    int Latency() const { return FEngine ? FEngine->GetLatency() : 0; }

    /// Interleaved stereo, on the audio thread.
    void Process(const float* source, float* dest, int frames) {
        const std::unique_lock lock(FRenderLock, std::try_to_lock);
        if (lock && FEngine) {
            FEngine->Process(frames, kChannels, source, dest);
        } else {
            std::fill_n(dest, std::size_t(frames) * kChannels, 0.0f);
        }
    }

private:
    TEnginePtr<IPitchEngine<TRate, TParam>> FEngine;
    std::mutex FRenderLock;
};
