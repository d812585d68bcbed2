// Saves a sample as a WAVE file with a sampler's metadata, or as RF64 when it is too large for that.
#pragma once

#include <cstdint>
#include <string>

#include "abi/flags.h"
#include "dsp/sample/wav_sample.h"

/// Parts of the file to leave out.
enum TWaveOmission : uint8_t {
    woMetadata = 0x01,  ///< Everything after the audio.
    woLoop = 0x02,
    woCues = 0x04,  ///< The regions, with their slices, labels and triggers.
    woSlices = 0x08,
    woAudioChunks = 0x10,  ///< The format and the audio.
    woHeader = 0x20,
    woAudioBytes = 0x40  ///< Only the frames themselves; all sizes count them as if they were there.
};
FLAG_SET(TWaveOmissions, TWaveOmission);

/// The texts for samples that have none of their own. Set them before any thread saves.
struct TWaveDefaultTexts {
    std::wstring Title;
    std::wstring Comment;
    std::wstring Software;
};
TWaveDefaultTexts& WaveDefaultTexts();

/// Writes the clamped range at the stream's position and leaves the stream at the file's end. Positions in the file
/// count from `first`. The cue ids it gives the loop and the regions stay in them. The stream's errors pass through.
void SaveWAVToStream(TWAVSample& sample, TStream& stream, int64_t first, int64_t last, TWaveOmissions omitted = {},
                     bool as24Bit = false);
