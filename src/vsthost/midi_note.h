#pragma once

#include <algorithm>
#include <cstdint>

#include "numeric/rounding.h"

enum TNoteStatus : std::uint8_t { kNoteOffStatus = 0x80, kNoteOnStatus = 0x90 };

/// A MIDI message for the key that is nearest to `pitch`, with the status in the low byte.
inline std::uint32_t NoteMessage(TNoteStatus status, float pitch, int velocity, int channel) {
    constexpr int kHighestKey = 127;
    return status | (channel & 0x0F) | std::clamp(Round(pitch), 0, kHighestKey) << 8 | (velocity & 0xFF) << 16;
}
