// What Tonewarp keeps in the host's projects and presets.
#pragma once

#include <cstdint>

#include "plugin/host_link.h"
#include "tonewarp/parameters.h"

/// The time that one column of the spectrum stands for at 96 PPI, in hundredths of a millisecond.
inline constexpr int kFastDisplay = 500, kMediumDisplay = 1000, kSlowDisplay = 2000;

/// Stored in this order behind a version number, little-endian and without padding. The flags are 0 or 1.
struct PitchStateRecord {
    std::array<std::int32_t, kParamCount> ParamValues{};
    /// Where its knob stands; the sound follows the copy among the parameters.
    std::int32_t Correction = 0;
    std::uint8_t TempoSync = 0;
    std::int32_t EffectType = etVoice;
    std::int32_t PitchDetector = pdAccurate;

    // Version 6 ends before these.
    std::int32_t DisplaySpeed = kMediumDisplay;
    std::uint8_t SpectrumEnabled = 1;
    std::uint8_t SpectrumColour = 1;
};

void WriteState(TStateStream& stream, const PitchStateRecord& state);

/// Every number is brought into its range. None for an unknown version, and when the stream fails or ends early.
std::optional<PitchStateRecord> ReadState(TStateStream& stream);
