/*
 * Declares an engine whose shifter and signal path share one optional state, so that a call made
 * without it can still answer, for example with a latency of 0.
 */
#pragma once

#include <memory>

#include "abi/pitch_engine.h"
#include "engines/pitch/psola_shifter.h"

/// The PSOLA engine as its callers see it.
class PSOLAImpl final : public PSOLAIntf {
public:
    // Needs an object made with plain new, and nothing may touch it afterwards.
    void Destroy() noexcept override { delete this; }
    void Init(double sampleRate) noexcept override;
    void SetParameter(PSOLAParam id, float value) noexcept override;
    void Process(int32_t frames, int32_t channels, const float* in, float* out) noexcept override;
    void Reset() noexcept override;
    int32_t GetLatency() noexcept override { return FState ? FState->Shifter.Latency() : 0; }

private:
    struct PSOLAState {
        explicit PSOLAState(float rate);

        TPSOLAShifter Shifter;
        TSignalPath Path;
    };

    std::unique_ptr<PSOLAState> FState;  ///< null until an Init has succeeded
};
