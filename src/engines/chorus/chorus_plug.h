#pragma once

#include <atomic>
#include <mutex>

#include "engines/chorus/chorus_parameters.h"
#include "engines/chorus/effect_base.h"

/// The chorus as a VST 2.4 effect.
class ChorusEnginePlug final : public EffectBase {
public:
    /// A new effect, which the host frees by closing it. Null for a host without a version, or without memory.
    static AEffect* create(TVstDispatcher host) noexcept;

    /// Ignores a rate at which no audio runs.
    void setSampleRate(float rate) override;
    void processReplacing(float** inputs, float** outputs, int32_t frames) override;
    /// Stores any finite value as it is passed, also one outside 0..1.
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    /// There is one program, "none", and it cannot be renamed.
    void setProgram(int32_t) override {}
    void setProgramName(const char*) override {}
    void getProgramName(char* text) override;
    // At most 15 characters and a zero.
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;
    void getParameterName(int32_t index, char* text) override;

private:
    /// Re-entrant, because a host may set a parameter while it answers the request for the time.
    using CriticalSectionLock = std::recursive_mutex;

    explicit ChorusEnginePlug(TVstDispatcher host);

    ChorusValues usableValues() const;
    SongTime askSongTime();

    std::array<std::atomic<float>, kChorusParamCount> FValues;
    CriticalSectionLock FLock;  ///< guards all below, so that no change lands in the middle of a block
    StereoChorus FChorus;
    float FSampleRate = kDefaultSampleRate;
    double FTempo = 120;  ///< the last that the host named
};
