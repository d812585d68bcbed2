// Puts audio on the clipboard. Failures are silent. UI thread only.
#pragma once

#include <cstdint>

#include "base/huge_memory_stream.h"
#include "dsp/sample/wave_writer.h"

/// Replaces the clipboard's contents by all of the stream, and answers whether it was accepted.
bool StreamToClipboard(unsigned format, TStream& stream);

/// Copies a range as a WAVE file, falling back on WaveFileToClipboard when the clipboard will not take it. Like any
/// save, it leaves the file's cue ids in the sample's loop and regions.
void CopySampleToClipboard(TWAVSample& sample, int64_t first, int64_t last, TWaveOmissions omitted = {});

/// Saves `wave` in the temporary folder, over the last such file, and puts a TAudioFileRecord on the clipboard.
bool WaveFileToClipboard(const THugeMemoryStream& wave);

/// The contents of the clipboard format AudioFileClipboardFormat().
struct TAudioFileRecord {
    uint32_t Reserved = 0;
    char Path[264]{};  ///< In the system code page; always terminated.
};
static_assert(sizeof(TAudioFileRecord) == 268);

unsigned AudioFileClipboardFormat();
