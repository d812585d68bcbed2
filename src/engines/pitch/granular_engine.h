/*
 * Declares the engine object, which keeps its shifter and signal path in one state so that both
 * are replaced together.
 */
#pragma once

#include <memory>

#include "abi/pitch_engine.h"
#include "engines/pitch/granular_shifter.h"

/// The granular engine as its callers see it.
class GeneralTonewarpImpl final : public GeneralTonewarpIntf {
public:
    // The object must come from new, and no call may follow this one.
    void Destroy() noexcept override { delete this; }
    void Init(float sampleRate) noexcept override;
    void SetParameter(GeneralTonewarpParam id, float value) noexcept override;
    void Process(int32_t frames, int32_t channels, const float* in, float* out) noexcept override;
    void Reset() noexcept override;
    int32_t GetLatency() noexcept override { return 0; }

private:
    struct GeneralTonewarpState {
        GeneralTonewarpState(float rate, int grainLength);

        TGranularShifter Shifter;
        TSignalPath Path;
    };

    // An Init that fails later on makes it null again.
    std::unique_ptr<GeneralTonewarpState> FState;  ///< null until an Init has succeeded
};
