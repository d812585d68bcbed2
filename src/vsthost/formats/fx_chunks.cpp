/*
 * Reads preset files into `FxChunkRecord`s and writes such records back, swapping numbers between
 * the file's big-endian order and the machine's. `ReadFxChunks` looks for the magic, reads size
 * and kind, and lets `ReadBody` take the fields that the kind calls for. The byte size does not
 * steer the reading; counts and chunk sizes tell where a record ends. `SetFxByteSizes` has to run
 * before `WriteFxChunks` when records were made or changed, because their sizes are written as
 * they stand.
 */
#include "vsthost/formats/fx_chunks.h"

#include <algorithm>

#include "platform/core/byte_reader.h"
#include "vsthost/helpers/plugin_text.h"

namespace {

constexpr std::string_view kChunkMagic = "CcnK";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kLeadSize = 2 * kWordSize;    // "CcnK" and the byte size
constexpr std::size_t kHeaderSize = 5 * kWordSize;  // from the kind to the count
constexpr std::size_t kNameSize = 28;
constexpr std::size_t kFutureSize = 128;

bool HasName(TFxMagic kind) { return kind == fxProgram || kind == fxProgramChunk; }
bool HasChunk(TFxMagic kind) { return kind == fxProgramChunk || kind == fxBankChunk; }
bool IsKnown(TFxMagic kind) { return HasName(kind) || HasChunk(kind) || kind == fxBank; }

std::int32_t ReadBigEndianInt(TByteReader& reader) { return reader.ReadBigEndian<std::int32_t>(); }
float ReadBigEndianFloat(TByteReader& reader) { return std::bit_cast<float>(ReadBigEndianInt(reader)); }
std::string ReadFourCCText(TByteReader& reader) {
    const TByteSpan code = reader.Take(kWordSize);
    return {code.begin(), code.end()};
}
void WriteBigEndianInt(TStream& stream, std::int32_t value) { stream.WriteValue(ByteSwapped(value)); }
void WriteBigEndianFloat(TStream& stream, float value) {
    WriteBigEndianInt(stream, std::bit_cast<std::int32_t>(value));
}

// A count of 10 with 14 bytes left gives three values and a negative one gives none, so a damaged
// count cannot ask for more memory than the file accounts for.
std::vector<float> ReadValues(TByteReader& reader, std::int32_t count) {
    std::vector<float> values(std::min<std::size_t>(std::max(count, 0), reader.Remaining() / kWordSize));
    for (float& value : values) value = ReadBigEndianFloat(reader);
    return values;
}

// A program chunk of size 0 takes all that is left of the file, so no record is found after it.
// Other sizes are cut to what is there, and negative ones give an empty chunk.
TBytes ReadChunk(TByteReader& reader, TFxMagic kind) {
    const std::int32_t size = ReadBigEndianInt(reader);
    const bool isTheRest = size == 0 && kind == fxProgramChunk;
    const TByteSpan bytes =
        reader.Take(isTheRest ? reader.Remaining() : std::min<std::size_t>(std::max(size, 0), reader.Remaining()));
    return {bytes.begin(), bytes.end()};
}

void ReadBody(TByteReader& reader, FxChunkRecord& record) {
    record.Version = ReadBigEndianInt(reader);
    record.FxID = ReadBigEndianInt(reader);
    record.FxVersion = ReadBigEndianInt(reader);
    const std::int32_t count = ReadBigEndianInt(reader);
    if (HasName(record.FxMagic)) {
        record.Name = FieldText(reader.Take(kNameSize));
    } else {
        reader.Skip(kFutureSize);
    }
    if (record.FxMagic == fxProgram) {
        record.Values = ReadValues(reader, count);
    } else {
        record.NumPrograms = count;
    }
    if (HasChunk(record.FxMagic)) record.Chunk = ReadChunk(reader, record.FxMagic);
}

// Leaves out the magic and the size field, as `ByteSize` does: an `fxProgram` of 10 values has 20
// + 28 + 40 = 88 bytes.
std::size_t OwnByteSize(const FxChunkRecord& record) {
    const std::size_t fixed = kHeaderSize + (HasName(record.FxMagic) ? kNameSize : kFutureSize);
    return fixed + (HasChunk(record.FxMagic) ? kWordSize + record.Chunk.size() : kWordSize * record.Values.size());
}

void WriteRecord(TStream& stream, const FxChunkRecord& record) {
    const TFxMagic kind = record.FxMagic;
    // For an `fxProgram` the count comes from `Values` itself, so the two cannot disagree in the
    // file.
    const auto count = kind == fxProgram ? static_cast<std::int32_t>(record.Values.size()) : record.NumPrograms;
    for (const std::int32_t word : {TextToFourCC(kChunkMagic), record.ByteSize, std::int32_t{kind}, record.Version,
                                    record.FxID, record.FxVersion, count}) {
        WriteBigEndianInt(stream, word);
    }
    if (HasName(kind)) {
        WriteTextField(stream, record.Name, kNameSize);
    } else {
        stream.WriteBytes(TBytes(kFutureSize));
    }
    if (kind == fxProgram) {
        for (const float value : record.Values) WriteBigEndianFloat(stream, value);
    } else if (HasChunk(kind)) {
        WriteBigEndianInt(stream, static_cast<std::int32_t>(record.Chunk.size()));
        stream.WriteBytes(record.Chunk);
    }
}

}  // namespace

std::vector<FxChunkRecord> ReadFxChunks(TByteSpan file) {
    std::vector<FxChunkRecord> records;
    TByteReader reader(file);
    try {
        while (reader.Remaining() >= kWordSize) {
            // The search moves on by four bytes, so after a record the next is found only at a
            // multiple of four from its end.
            if (ReadFourCCText(reader) != kChunkMagic) continue;
            // Braces evaluate their parts in the order written, which here has to be the order of
            // the file.
            FxChunkRecord record{.ByteSize = ReadBigEndianInt(reader), .FxMagic = TFxMagic(ReadBigEndianInt(reader))};
            if (!IsKnown(record.FxMagic)) continue;
            ReadBody(reader, record);
            records.push_back(std::move(record));
        }
    } catch (const EStreamError&) {
        // The file ends before the last record's data begin; those before it stand.
    }
    return records;
}

void SetFxByteSizes(std::span<FxChunkRecord> records) {
    // Going from the back, the size of all later records is known when a bank is reached: two
    // programs of 88 bytes add 2 * (8 + 88) = 192 to a bank's own 148, which makes 340.
    std::size_t following = 0;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::size_t own = OwnByteSize(*record);
        record->ByteSize = static_cast<std::int32_t>(record->FxMagic == fxBank ? own + following : own);
        following += kLeadSize + own;
    }
}

void WriteFxChunks(TStream& stream, std::span<const FxChunkRecord> records) {
    for (const FxChunkRecord& record : records) {
        if (IsKnown(record.FxMagic)) WriteRecord(stream, record);
    }
}
