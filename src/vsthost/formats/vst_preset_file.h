// Reads .vstpreset files: a class id, and a list of chunks that lie anywhere in the file.
#pragma once

#include <optional>
#include <vector>

#include "abi/four_cc.h"
#include "platform/core/stream.h"
#include "vsthost/formats/vst3_interfaces.h"

constexpr std::int32_t kComponentStateChunk = FourCC("Comp");
constexpr std::int32_t kControllerStateChunk = FourCC("Cont");

struct TVstPresetEntry {
    std::int32_t Id;
    std::int64_t Offset;
    std::int64_t Size;
};

struct TVstPresetHeader {
    std::string ClassId;                   ///< 32 characters
    std::vector<TVstPresetEntry> Entries;  ///< at least one, each inside the file
};

/// Nothing for a file of another kind, or one without a whole chunk.
std::optional<TVstPresetHeader> ParseVstPresetHeader(TByteSpan file);

/// A preset that fills a borrowed stream.
class TVSTPresetFile {
public:
    explicit TVSTPresetFile(TStream& stream) : FStream(stream) {}

    /// The rest needs this to have succeeded.
    bool ReadHeader();
    /// Whether its class id is that one, by either way of reading it.
    bool IsForClass(const TUID& classId) const;
    /// Null when there is none.
    const TVstPresetEntry* FindChunk(std::int32_t id) const;
    bool HasChunk(std::int32_t id) const { return FindChunk(id) != nullptr; }

    /// These answer false when the chunk is missing or its receiver refuses it.
    bool ApplyComponentChunk(IComponent& component);
    bool ApplyComponentChunkToController(IEditController& controller);
    bool ApplyControllerChunk(IEditController& controller);

private:
    template <class TReceiver>
    bool Apply(std::int32_t id, TReceiver& receiver, TVst3Result (TReceiver::*take)(IBStream*));

    TStream& FStream;
    TVstPresetHeader FHeader;
};

/// Answers whether the file is a preset of that class and was taken. The controller may be null.
bool LoadVstPresetFile(TStream& stream, const TUID& classId, IComponent& component, IEditController* controller);
