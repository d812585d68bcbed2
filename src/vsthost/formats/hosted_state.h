// What a project stores of a hosted plug-in. It is little-endian, and its first number tells the layout:
//
//     123456     nothing
//     0 or more  that many values, names
//     -1, -3     size, bank chunk
//     -2         size, bank chunk, values, names
//     -4         program, size, bank chunk
//     -5         size, program, then a bank chunk, or values, names and perhaps the program again
//     -6         flags, size, program, then a chunk (of the program, unless in bank mode), or values and names
//     -7         the same with a bank chunk; a plug-in with chunks has a spare number after a size of 0
//     -8, -9     the same without the spare number
//
// Only -9 is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abi/flags.h"
#include "platform/core/byte_reader.h"

enum THostedStateFlag : std::uint8_t {
    hsBankMode = 1,
    hsNoCyclePositions = 2,
    hsCheckProgram = 4,
    hsHasChunks = 8,
};
FLAG_SET(THostedStateFlags, THostedStateFlag);

struct THostedValues {
    std::vector<float> Values;       ///< of one program, or of one after the other
    std::vector<std::string> Names;  ///< likewise
};

/// A state in any layout, as it was read. Nothing in it has been checked against a plug-in.
struct HostedPluginState {
    enum class TKind { Settings, Empty, Unknown };

    TKind Kind = TKind::Settings;
    std::optional<THostedStateFlags> Flags;
    std::optional<int> Program;  ///< the one that was current
    TBytes Chunk;
    bool IsProgramChunk = false;
    std::optional<THostedValues> ValuePart;
};

/// Leaves the reader behind the state. Raises `EStreamError` when that is cut short or counts more than it holds.
HostedPluginState ReadHostedState(TByteReader& reader, bool pluginHasChunks);

// A state is written as its head, then either a chunk's head and the bytes of the chunk, or the values.
void WriteHostedStateHead(TStream& stream, THostedStateFlags flags);
void WriteHostedChunkHead(TStream& stream, std::int64_t chunkSize, int program);
void WriteHostedValues(TStream& stream, int program, const THostedValues& part);
