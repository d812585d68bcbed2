/*
 * Reads the stored state of a plug-in in any known layout and writes it in the newest.
 * `ReadHostedState` chooses by the marker between values alone, `ReadEarlyLayout` and
 * `ReadLaterLayout`, which share the readers of sizes, chunks and values. Parts that a layout
 * lacks stay unset in the result. Written values follow a chunk head of size 0, by which the
 * reader tells them from a chunk.
 */
#include "vsthost/formats/hosted_state.h"

#include "vsthost/helpers/plugin_text.h"

namespace {

enum TMarker : std::int32_t {
    kEmptyMarker = 123456,
    kChunkAndValuesMarker = -2,
    kProgramFirstMarker = -4,
    kChunkOrValuesMarker = -5,
    kProgramChunkMarker = -6,
    kSpareNumberMarker = -7,
    kNewestMarker = -9,
};

constexpr std::int32_t kWideSizeFollows = -2;
constexpr std::size_t kNameSize = 25;

std::int32_t ReadInt(TByteReader& reader) { return reader.Read<std::int32_t>(); }
bool HasAnotherInt(const TByteReader& reader) { return reader.Remaining() >= sizeof(std::int32_t); }

// A size has 32 bits, unless that number is -2, which announces one of 64 bits.
std::int64_t ReadSize(TByteReader& reader) {
    const std::int32_t size = ReadInt(reader);
    return size == kWideSizeFollows ? reader.Read<std::int64_t>() : size;
}

TBytes ReadChunk(TByteReader& reader, std::int64_t size) {
    const TByteSpan bytes = reader.Take(std::max<std::int64_t>(size, 0));
    return {bytes.begin(), bytes.end()};
}

/// A reader of the next `count` items, which proves that they are there before memory is taken for them.
TByteReader TakeItems(TByteReader& reader, std::int32_t count, std::uint64_t itemSize) {
    // As unsigned, a count of -1 becomes 4294967295 items, so `Take` fails for want of bytes; the
    // product has 64 bits and does not overflow.
    return TByteReader(reader.Take(static_cast<std::uint32_t>(count) * itemSize));
}

THostedValues ReadValuePart(TByteReader& reader, std::int32_t valueCount) {
    THostedValues part;
    TByteReader values = TakeItems(reader, valueCount, sizeof(float));
    while (values.Remaining() > 0) part.Values.push_back(values.Read<float>());
    // A state may end right after its values; then it has no names.
    TByteReader names = TakeItems(reader, HasAnotherInt(reader) ? ReadInt(reader) : 0, kNameSize);
    while (names.Remaining() > 0) part.Names.push_back(FieldText(names.Take(kNameSize)));
    return part;
}

/// The layouts -1 to -4.
void ReadEarlyLayout(TByteReader& reader, std::int32_t marker, HostedPluginState& state) {
    if (marker == kProgramFirstMarker) state.Program = ReadInt(reader);
    state.Chunk = ReadChunk(reader, ReadSize(reader));
    if (marker == kChunkAndValuesMarker) state.ValuePart = ReadValuePart(reader, ReadInt(reader));
}

/// The layouts from -5 on.
void ReadLaterLayout(TByteReader& reader, std::int32_t marker, bool pluginHasChunks, HostedPluginState& state) {
    if (marker != kChunkOrValuesMarker) state.Flags = THostedStateFlags::FromBits(reader.Read<std::uint8_t>());
    const std::int64_t size = ReadSize(reader);
    if (marker == kSpareNumberMarker && pluginHasChunks && size == 0) reader.Skip(sizeof(std::int32_t));
    state.Program = ReadInt(reader);
    // Both 0 and -1 mean that values follow; any other negative size is taken for damage.
    if (size != 0 && size != -1) {
        if (size < 0) throw EStreamError("Stream read error");
        state.Chunk = ReadChunk(reader, size);
        // `Flags` is set by now, since a marker of -6 had it read above.
        state.IsProgramChunk = marker == kProgramChunkMarker && !state.Flags->Has(hsBankMode);
        return;
    }
    state.ValuePart = ReadValuePart(reader, ReadInt(reader));
    if (marker == kChunkOrValuesMarker && HasAnotherInt(reader)) state.Program = ReadInt(reader);
}

}  // namespace

HostedPluginState ReadHostedState(TByteReader& reader, bool pluginHasChunks) {
    HostedPluginState state;
    const std::int32_t marker = ReadInt(reader);
    // Has to come before the test for 0 or more, or 123456 would be taken for a count of values.
    if (marker == kEmptyMarker) {
        state.Kind = HostedPluginState::TKind::Empty;
    } else if (marker < kNewestMarker) {
        // The content is not read, so the reader stays right behind the marker.
        state.Kind = HostedPluginState::TKind::Unknown;
    } else if (marker >= 0) {
        state.ValuePart = ReadValuePart(reader, marker);
    } else if (marker > kChunkOrValuesMarker) {
        ReadEarlyLayout(reader, marker, state);
    } else {
        // A marker of -8 has no name above but comes here too, and is read like -9.
        ReadLaterLayout(reader, marker, pluginHasChunks, state);
    }
    return state;
}

void WriteHostedStateHead(TStream& stream, THostedStateFlags flags) {
    stream.WriteValue(kNewestMarker);
    stream.WriteValue(flags.Bits());
}

// The size is written wide even when it is small. A size of 0 reads back as the start of values,
// so an empty chunk cannot be stored this way.
void WriteHostedChunkHead(TStream& stream, std::int64_t chunkSize, int program) {
    stream.WriteValue(kWideSizeFollows);
    stream.WriteValue(chunkSize);
    stream.WriteValue<std::int32_t>(program);
}

void WriteHostedValues(TStream& stream, int program, const THostedValues& part) {
    WriteHostedChunkHead(stream, 0, program);
    stream.WriteValue(static_cast<std::int32_t>(part.Values.size()));
    for (const float value : part.Values) stream.WriteValue(value);
    stream.WriteValue(static_cast<std::int32_t>(part.Names.size()));
    for (const std::string& name : part.Names) WriteTextField(stream, name, kNameSize);
}
