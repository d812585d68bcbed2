// The shipped Tonewarp, as its tests know it: through its binary interface and its window alone.
#pragma once

#include <gtest/gtest.h>

#include "support/plugin/plug_driver.h"

inline constexpr int kRate = 44100;

enum TParam {
    Pitch,
    Formant,
    AnalysisChannel,
    Mix,
    Duration,
    Density,
    Jitter,
    Rand,
    Delay,
    Feedback,
    DelayMode,
    Correction,
    PitchMode
};
enum TEffect { Voice, Music };
enum TDelayMode { DelayOff, DelayPost, DelayPre, DelayNoShift };

#pragma pack(push, 1)
/// The saved state; as it is made, that of a new instance.
struct TState {
    int Version = 7;
    int Params[13] = {0, 0, 0, 2400, 8500, 300, 30, 20, 768, 0, 0, 0, 0};
    int CorrectionKnob = 0;
    std::uint8_t TempoSync = 0;
    int Effect = Voice;
    int Detector = 1;
    int DisplaySpeed = 1000;
    std::uint8_t SpectrumEnabled = 1;
    std::uint8_t SpectrumColour = 1;

    std::vector<std::uint8_t> Bytes(std::size_t count = sizeof(TState)) const {
        const auto* first = reinterpret_cast<const std::uint8_t*>(this);
        return {first, first + count};
    }
};
#pragma pack(pop)
static_assert(sizeof(TState) == 75);

class TTonewarp : public TPlugDriver {
public:
    /// Ready to render.
    explicit TTonewarp(const std::function<void(TRecordingHost&)>& arrange = {}) : TPlugDriver("Tonewarp", arrange) {
        Prepare(kRate);
    }
    explicit TTonewarp(const TState& state) : TTonewarp() { Load(state); }

    void Load(const TState& state) { EXPECT_TRUE(LoadState(state.Bytes())); }

    /// What becomes of 220 Hz.
    double PitchOfOutput() {
        return PitchOf(SecondHalf(RenderMono(Sawtooth(SampleRate(), 220, SampleRate()))), SampleRate());
    }

    /// Seconds from a burst to its first echo, less the latency; 0 when there is none.
    double EchoTime() {
        // The delay glides to a new length.
        Render(TSignal(2 * 4 * SampleRate()));
        TSignal sound = Sawtooth(SampleRate() / 20, 220, SampleRate());
        sound.resize(SampleRate() * 9 / 2);
        const TSignal heard = RenderMono(sound);
        const auto isLoud = [](float sample) { return std::abs(sample) > 0.03f; };
        const auto burst = std::ranges::find_if(heard, isLoud);
        if (heard.end() - burst < SampleRate()) return 0;
        const auto echo = std::find_if(burst + SampleRate() / 4, heard.end(), isLoud);
        return echo == heard.end() ? 0 : double(echo - burst) / SampleRate();
    }
};
