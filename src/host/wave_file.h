// WAV files of 16-, 24- or 32-bit integers or 32-bit floats. Errors are raised with a sentence for the user.
#pragma once

#include <cstdint>
#include <span>

#include "host/sound.h"

/// A mono file goes to both channels.
TSound DecodeWave(std::span<const std::uint8_t> file);

/// Stereo, in the sound's own coding. Integers clip at full scale.
std::vector<std::uint8_t> EncodeWave(const TSound& sound);
