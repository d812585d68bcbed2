/*
 * Feeds arbitrary bytes to the readers of plug-in presets, saved states and export tables, then
 * uses the results as a caller would. Each entry point returns whether the bytes made sense, and a
 * broken Promise escapes as an exception. The checks bound what a reader returns by the size of
 * its input.
 */
#include <algorithm>

#include "fuzz/readers/readers.h"
#include "vsthost/formats/export_table.h"
#include "vsthost/formats/fx_chunks.h"
#include "vsthost/formats/hosted_state.h"
#include "vsthost/formats/vst_preset_file.h"
#include "vsthost/formats/window_stream.h"
#include "vsthost/helpers/plugin_text.h"

namespace {

TBytes Saved(std::vector<FxChunkRecord> records) {
    // An empty program chunk stands for the rest of the file, so it cannot be followed by another record.
    std::erase_if(records, [](auto& record) { return record.FxMagic == fxProgramChunk && record.Chunk.empty(); });
    // The sizes depend on which records are left, so this follows the removal.
    SetFxByteSizes(records);
    TMemoryStream file;
    WriteFxChunks(file, records);
    return {file.Bytes().begin(), file.Bytes().end()};
}

void ReadWholeChunk(TStream& file, const TVstPresetEntry& entry) {
    const auto window = TBStream::Create(&file, entry.Offset, entry.Size, true);
    TBytes chunk(entry.Size);
    std::int32_t count = 0;
    // Asks for far more than the chunk holds. The window has to cut the read down to entry.Size,
    // or it would write past the buffer.
    const TVst3Result result = window->Read(chunk.data(), INT32_MAX, &count);
    Promise(result == kResultOk && count == entry.Size, "a listed chunk lies inside the file");
}

bool TryHostedStateFor(TByteSpan bytes, bool pluginHasChunks) {
    TByteReader reader(bytes);
    try {
        const HostedPluginState state = ReadHostedState(reader, pluginHasChunks);
        const THostedValues part = state.ValuePart.value_or(THostedValues{});
        Promise(state.Chunk.size() + part.Values.size() * sizeof(float) + part.Names.size() <= reader.Position(),
                "a state holds only what was read");
        return state.Kind != HostedPluginState::TKind::Unknown;
    } catch (const EStreamError&) {
        return false;
    }
}

}  // namespace

bool TryFxPreset(TByteSpan bytes) {
    const std::vector<FxChunkRecord> records = ReadFxChunks(bytes);
    // The result is dropped: converting a damaged name only has to end well.
    for (const FxChunkRecord& record : records) PluginTextToWide(record.Name);
    const TBytes saved = Saved(records);
    Promise(saved.size() <= bytes.size(), "the records hold only what is in the file");
    // Compares two saved forms, not the input, which may contain what Saved leaves out.
    Promise(Saved(ReadFxChunks(saved)) == saved, "saved records come back as they were");
    return !records.empty();
}

bool TryVstPreset(TByteSpan bytes) {
    TMemoryStream stream(bytes);
    TVSTPresetFile preset(stream);
    if (!preset.ReadHeader()) return false;
    preset.IsForClass(IBStream::kId);
    for (const std::int32_t id : {kComponentStateChunk, kControllerStateChunk}) {
        if (const TVstPresetEntry* entry = preset.FindChunk(id)) ReadWholeChunk(stream, *entry);
    }
    return true;
}

bool TryHostedState(TByteSpan bytes) {
    // Both readings are finished before the || below, so success with one does not skip the other.
    const bool suitsChunks = TryHostedStateFor(bytes, true), suitsValues = TryHostedStateFor(bytes, false);
    return suitsChunks || suitsValues;
}

bool TryExportTable(TByteSpan bytes) {
    const std::vector<std::string> names = ReadExportNames(bytes);
    std::size_t length = 0;
    for (const std::string& name : names) length += name.size();
    // Entries that share the same bytes could otherwise swell the list: 1000 bytes may give at
    // most 1000 names and 2000 characters.
    Promise(names.size() <= bytes.size() && length <= 2 * bytes.size(), "a small file gives a small list");
    return !names.empty();
}
