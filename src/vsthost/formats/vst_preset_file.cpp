/*
 * Finds the states in a VST 3 preset and hands them to a plug-in's component and controller as
 * streams. `ParseVstPresetHeader` follows the offset in the fixed header to the list of entries,
 * and `ReadHeader` keeps the result in `FHeader`. The other methods work from that, so
 * `ReadHeader` has to be called first. `LoadVstPresetFile` runs the whole course.
 */
#include "vsthost/formats/vst_preset_file.h"

#include <algorithm>

#include "platform/core/byte_reader.h"
#include "vsthost/formats/window_stream.h"

namespace {

constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kClassIdSize = 32;
constexpr std::size_t kListHeadSize = 8;
constexpr std::size_t kEntrySize = 20;
constexpr int kMaxEntries = 128;

std::vector<TVstPresetEntry> ReadEntries(TByteReader& reader) {
    std::vector<TVstPresetEntry> entries;
    if (reader.Remaining() < kListHeadSize || reader.ReadBigEndian<std::int32_t>() != FourCC("List")) return entries;
    const auto fileSize = static_cast<std::int64_t>(reader.Size());
    const int count = std::min(reader.Read<std::int32_t>(), kMaxEntries);
    // A negative count gives no entries, and a list cut short gives those that are whole.
    for (int i = 0; i < count && reader.Remaining() >= kEntrySize; ++i) {
        const TVstPresetEntry entry{reader.ReadBigEndian<std::int32_t>(), reader.Read<std::int64_t>(),
                                    reader.Read<std::int64_t>()};
        // Subtracting avoids the overflow that offset plus size could bring: in a file of 1000
        // bytes, an entry at 900 may have 100 bytes but not 101.
        if (entry.Offset >= 0 && entry.Size >= 0 && entry.Size <= fileSize - entry.Offset) entries.push_back(entry);
    }
    return entries;
}

}  // namespace

std::optional<TVstPresetHeader> ParseVstPresetHeader(TByteSpan file) {
    TByteReader reader(file);
    // The fields up to the list's offset take 4 + 4 + 32 + 8 = 48 bytes, so none of these reads
    // leaves the file.
    if (file.size() < kHeaderSize || reader.ReadBigEndian<std::int32_t>() != FourCC("VST3")) return std::nullopt;
    reader.Skip(sizeof(std::int32_t));  // Every version of the format is read alike.
    const TByteSpan classId = reader.Take(kClassIdSize);
    const auto listOffset = reader.Read<std::int64_t>();
    if (listOffset <= 0 || listOffset > std::ssize(file)) return std::nullopt;

    reader.Seek(listOffset);
    TVstPresetHeader header{{classId.begin(), classId.end()}, ReadEntries(reader)};
    if (header.Entries.empty()) return std::nullopt;
    return header;
}

bool TVSTPresetFile::ReadHeader() {
    FStream.SetPosition(0);
    // A failed read leaves an empty header, not the one from before.
    FHeader = ParseVstPresetHeader(FStream.ReadToEnd()).value_or(TVstPresetHeader{});
    return !FHeader.Entries.empty();
}

// The text does not tell which way it is meant, so both are tried: 11223344 as digits 9 to 16 may
// stand for the bytes 11 22 33 44 or 22 11 44 33.
bool TVSTPresetFile::IsForClass(const TUID& classId) const {
    const auto isWhenReadBy = [&](TFromStringMethod method) {
        FUID own;
        return own.FromString(FHeader.ClassId, method) && own.IsEqual(classId);
    };
    return isWhenReadBy(fsm16BitBlocks) || isWhenReadBy(fsm32BitBlocks);
}

// Of several entries with the same id, the first counts. The pointer leads into `FHeader` and
// holds until the next `ReadHeader`.
const TVstPresetEntry* TVSTPresetFile::FindChunk(std::int32_t id) const {
    const auto found = std::ranges::find(FHeader.Entries, id, &TVstPresetEntry::Id);
    return found == FHeader.Entries.end() ? nullptr : &*found;
}

template <class TReceiver>
bool TVSTPresetFile::Apply(std::int32_t id, TReceiver& receiver, TVst3Result (TReceiver::*take)(IBStream*)) {
    const TVstPresetEntry* entry = FindChunk(id);
    if (!entry) return false;
    const TVst3Result result = (receiver.*take)(TBStream::Create(&FStream, entry->Offset, entry->Size, true).get());
    // A receiver that does not implement the operation counts as served, so it does not stop the
    // loading.
    return result == kResultOk || result == kNotImplemented;
}

bool TVSTPresetFile::ApplyComponentChunk(IComponent& component) {
    return Apply(kComponentStateChunk, component, &IComponent::SetState);
}

bool TVSTPresetFile::ApplyComponentChunkToController(IEditController& controller) {
    return Apply(kComponentStateChunk, controller, &IEditController::SetComponentState);
}

bool TVSTPresetFile::ApplyControllerChunk(IEditController& controller) {
    return Apply(kControllerStateChunk, controller, &IEditController::SetState);
}

bool LoadVstPresetFile(TStream& stream, const TUID& classId, IComponent& component, IEditController* controller) {
    TVSTPresetFile file(stream);
    // The class is compared before anything is handed over. The component's chunk is required, and
    // what the component has taken stays when a later step fails.
    if (!file.ReadHeader() || !file.IsForClass(classId) || !file.ApplyComponentChunk(component)) return false;
    if (!controller) return true;
    if (!file.ApplyComponentChunkToController(*controller)) return false;
    // The controller's own state comes after the component's, and a preset without one still
    // succeeds.
    return !file.HasChunk(kControllerStateChunk) || file.ApplyControllerChunk(*controller);
}
