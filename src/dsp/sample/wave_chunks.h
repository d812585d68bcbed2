// The bodies of the chunks that a WAVE file carries besides its audio, as they lie in the file.
#pragma once

#include <array>
#include <cstdint>

#include "dsp/sample/riff_writer.h"

/// The cue of the sample's own loop; regions count theirs from 1.
inline constexpr int32_t kLoopCueId = 0x20000;

/// The purposes of labelled ranges, in the order of TRegionKind.
inline constexpr std::array<TChunkId, 8> kPurposes{"loop", "rgn ", "beat", "dwnb", "trak", "indx", "wtsc", "none"};

#pragma pack(push, 1)

// Written as a JUNK chunk of zeros, which becomes the ds64 chunk if the file turns out to need one.
struct TLargeSizes {
    int64_t RiffSize = 0, DataSize = 0, SampleCount = 0;
    uint32_t TableLength = 0;
};

struct TSamplerHeader {
    uint32_t Manufacturer = 0, Product = 0;
    uint32_t SamplePeriodNs, UnityNote, PitchFraction;
    uint32_t SmpteFormat = 0, SmpteOffset = 0;
    uint32_t LoopCount;
    uint32_t SamplerData = 0;
};

struct TSamplerLoop {
    int32_t CueId = kLoopCueId;
    uint32_t Type = 0;  // forward
    uint32_t Start, End;
    uint32_t Fraction = 0, PlayCount = 0;
};

struct TInstrument {
    uint8_t UnshiftedNote;
    int8_t FineTune;
    int8_t Gain = 0;
    uint8_t KeyLow, KeyHigh, VelocityLow, VelocityHigh;
};

struct TBeatInfo {
    static constexpr uint32_t kOneShot = 1, kStretch = 4;

    uint32_t Flags;
    uint16_t RootNote = 60, Reserved = 128;
    float ReservedValue = 0;
    uint32_t Beats;
    uint16_t MeterDenominator = 4, MeterNumerator = 4;
    float Tempo;
};

struct TSliceHeader {
    int32_t Size = 28;
    int32_t Count;
    std::array<int32_t, 5> Settings{0, 0, 1, 10, 0};
};

struct TSlice {
    static constexpr int32_t kOpening = 2;

    int32_t Type = 0;
    int64_t Position = 0;
    std::array<int32_t, 3> Reserved{};
};

struct TCuePoint {
    int32_t Id;
    uint32_t Position;
    TChunkId Chunk = "data";
    uint32_t ChunkStart = 0, BlockStart = 0;
    uint32_t SampleOffset;
};

struct TTrigger {
    TChunkId List = "cue ";
    int32_t CueIndex;
    int32_t Type = 1;
    uint8_t Channel = 0xFF, Note, NoteOn = 0x90, Unused = 0;
    std::array<int32_t, 2> Reserved{};
};

#pragma pack(pop)

static_assert(sizeof(TLargeSizes) == 28 && sizeof(TSamplerHeader) == 36 && sizeof(TSamplerLoop) == 24);
static_assert(sizeof(TInstrument) == 7 && sizeof(TBeatInfo) == 24 && sizeof(TSliceHeader) == 28);
static_assert(sizeof(TSlice) == 24 && sizeof(TCuePoint) == 24 && sizeof(TTrigger) == 24);
