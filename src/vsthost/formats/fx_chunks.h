// VST 2 preset files, .fxp and .fxb: big-endian records, each of which begins with "CcnK".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "abi/four_cc.h"
#include "platform/core/stream.h"

enum TFxMagic : std::int32_t {
    fxProgram = FourCC("FxCk"),       ///< a name and parameter values
    fxBank = FourCC("FxBk"),          ///< nothing of its own; its programs are the records that follow
    fxProgramChunk = FourCC("FPCh"),  ///< a name and bytes that only the plug-in understands
    fxBankChunk = FourCC("FBCh"),     ///< such bytes for all programs
};

struct FxChunkRecord {
    std::int32_t ByteSize = 0;  ///< what follows this field; too often wrong in files to be read by
    TFxMagic FxMagic = fxProgram;
    std::int32_t Version = 1;
    std::int32_t FxID = 0;
    std::int32_t FxVersion = 0;
    std::int32_t NumPrograms = 0;  ///< not of an `fxProgram`, which counts its values in this place
    std::string Name;
    std::vector<float> Values;
    TBytes Chunk;

    bool operator==(const FxChunkRecord&) const = default;
};

/// The records of a file, passing over what is none. Of one that is cut short, the values or bytes that are there.
std::vector<FxChunkRecord> ReadFxChunks(TByteSpan file);

/// Sets each `ByteSize` as the format wants it: that of a bank covers the records after it.
void SetFxByteSizes(std::span<FxChunkRecord> records);

void WriteFxChunks(TStream& stream, std::span<const FxChunkRecord> records);
