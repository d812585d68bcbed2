#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/stream.h"

/// The four characters that name a chunk.
struct TChunkId {
    consteval TChunkId(const char (&text)[5]) : Characters{text[0], text[1], text[2], text[3]} {}
    bool operator==(const TChunkId&) const = default;

    std::array<char, 4> Characters;
};

/// Appends the chunks of a RIFF file to a stream, keeping each at an even distance from where the file starts.
class TRiffWriter {
public:
    /// The file starts at the stream's position.
    explicit TRiffWriter(TStream& stream) : FStream(stream), FStart(stream.Position()) {}

    /// Writes the bytes of each value, with nothing in between.
    template <class... T>
    void Write(const T&... values) {
        (FStream.WriteValue(values), ...);
    }

    /// Overwrites what was written at `position`, and returns to where it was.
    template <class... T>
    void Patch(int64_t position, const T&... values) {
        const int64_t end = FStream.Position();
        FStream.SetPosition(position);
        Write(values...);
        FStream.SetPosition(end);
    }

    int64_t Start() const { return FStart; }
    /// The length of the file up to the stream's position, with the bytes that were only counted.
    int64_t FileSize() const { return FStream.Position() - FStart + FOmitted; }
    /// Counts bytes into the file without writing them.
    void Omit(int64_t bytes) { FOmitted += bytes; }

    /// Evens out the file's length.
    void PadChunk();

    /// Opens a chunk whose size EndList fills in; they do not nest. "adtl" and "INFO" open a LIST of that type.
    void BeginList(TChunkId id);
    /// Answers the chunk's size. One that does not fit in 32 bits is stored as kOversized.
    int64_t EndList();
    static constexpr uint32_t kOversized = UINT32_MAX;

    void WriteChunk(TChunkId id, const void* data, int64_t size);
    /// These two write nothing for an empty text.
    void WriteTextChunk(TChunkId id, std::string_view text);
    void WriteLabelChunk(TChunkId id, int32_t cueId, std::string_view text);
    void WriteLtxtChunk(int32_t cueId, uint32_t length, TChunkId purpose);

private:
    void WriteText(std::string_view text);

    TStream& FStream;
    int64_t FStart;
    int64_t FOmitted = 0;
    int64_t FSizePosition = 0;  ///< Of the open chunk.
    int64_t FSizeBeforeBody = 0;
};
