/*
 * Writes RIFF chunks one after another: an id, a 32-bit size, the body, and a zero byte where the
 * file's length would otherwise be odd. WriteChunk and the text chunks know their size beforehand;
 * BeginList leaves a zero that EndList patches from the bytes counted since.
 */
#include "dsp/sample/riff_writer.h"

#include <algorithm>

void TRiffWriter::PadChunk() {
    if (FileSize() % 2 != 0) Write(uint8_t{0});
}

void TRiffWriter::BeginList(TChunkId id) {
    const bool isList = id == TChunkId("adtl") || id == TChunkId("INFO");
    Write(isList ? TChunkId("LIST") : id);
    FSizePosition = FStream.Position();
    Write(uint32_t{0});
    // Counting starts after the size field but before a list's type, so those four bytes belong to
    // the size: an "adtl" with 20 bytes of chunks stores 24.
    FSizeBeforeBody = FileSize();
    if (isList) Write(id);
}

int64_t TRiffWriter::EndList() {
    const int64_t size = FileSize() - FSizeBeforeBody;
    Patch(FSizePosition, static_cast<uint32_t>(std::min<int64_t>(size, kOversized)));
    PadChunk();
    return size;
}

void TRiffWriter::WriteChunk(TChunkId id, const void* data, int64_t size) {
    Write(id, static_cast<uint32_t>(size));
    FStream.WriteBuffer(data, size);
    PadChunk();
}

void TRiffWriter::WriteText(std::string_view text) {
    FStream.WriteBuffer(text.data(), std::ssize(text));
    Write('\0');
    PadChunk();
}

void TRiffWriter::WriteTextChunk(TChunkId id, std::string_view text) {
    if (text.empty()) return;
    // The terminator counts but the pad byte does not: "Kick" stores 5.
    Write(id, static_cast<uint32_t>(text.size() + 1));
    WriteText(text);
}

void TRiffWriter::WriteLabelChunk(TChunkId id, int32_t cueId, std::string_view text) {
    if (text.empty()) return;
    Write(id, static_cast<uint32_t>(sizeof cueId + text.size() + 1), cueId);
    WriteText(text);
}

void TRiffWriter::WriteLtxtChunk(int32_t cueId, uint32_t length, TChunkId purpose) {
    const struct {
        int32_t CueId;
        uint32_t Length;
        TChunkId Purpose;
        uint16_t Country = 0, Language = 0, Dialect = 0, CodePage = 0;
    } body{cueId, length, purpose};
    WriteChunk("ltxt", &body, sizeof body);
}
