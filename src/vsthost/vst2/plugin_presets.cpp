// Preset files into and out of a hosted plug-in.
#include "abi/four_cc.h"
#include "base/translation/gettext.h"
#include "vsthost/formats/fx_chunks.h"
#include "vsthost/formats/vst_preset_file.h"
#include "vsthost/helpers/hint_message_box.h"
#include "vsthost/vst2/preset_component.h"
#include "vsthost/vst_plugin.h"

namespace {

bool IsAccepted(std::int32_t presetId, std::int32_t pluginId) {
    if (presetId != 0) return presetId == pluginId;
    const std::wstring question = gettext(L"This preset has an invalid ID. Do you want to try to load it anyway?");
    return HintMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ApplyProgram(TVSTPlugin& plugin, int program, const FxChunkRecord& record, bool refreshEditors) {
    plugin.Programs().SetProgramNameAt(program, record.Name, false);
    const int count = std::min(static_cast<int>(record.Values.size()), plugin.Effect().NumParams());
    for (int i = 0; i < count; ++i) plugin.SetParamValue(i, record.Values[i], refreshEditors, true);
}

void ApplyBank(TVSTPlugin& plugin, std::span<const FxChunkRecord> records) {
    TVstPrograms& programs = plugin.Programs();
    programs.Visit(0, [&] {
        int program = 0;
        for (const FxChunkRecord& record : records) {
            if (record.FxMagic != fxProgram || !programs.Exists(program)) continue;
            programs.SelectProgram(program);
            ApplyProgram(plugin, program++, record, false);
        }
    });
}

/// False when the plug-in cannot take that kind of preset.
bool ApplyPreset(TVSTPlugin& plugin, std::span<const FxChunkRecord> records) {
    const FxChunkRecord& first = records.front();
    if (first.FxMagic == fxBank) {
        ApplyBank(plugin, records);
    } else if (first.FxMagic == fxProgram) {
        ApplyProgram(plugin, plugin.GetProgram(), first, true);
    } else if (plugin.Effect().HasChunks()) {
        plugin.Effect().SetChunk(first.FxMagic == fxProgramChunk ? kProgramChunk : kBankChunk, first.Chunk);
    } else {
        return false;
    }
    return true;
}

FxChunkRecord ChunkRecord(const TVstEffect& effect, bool singleProgram) {
    const TByteSpan chunk = effect.GetChunk(singleProgram ? kProgramChunk : kBankChunk);
    return {.FxMagic = singleProgram ? fxProgramChunk : fxBankChunk,
            .NumPrograms = singleProgram ? 1 : effect.NumPrograms(),
            .Chunk = {chunk.begin(), chunk.end()}};
}

FxChunkRecord CurrentProgramRecord(TVSTPlugin& plugin) {
    return {.Name = plugin.Programs().NameOf(plugin.GetProgram()), .Values = plugin.Effect().GetParameters()};
}

std::vector<FxChunkRecord> BankRecords(TVSTPlugin& plugin) {
    const int count = plugin.Effect().NumPrograms();
    std::vector<FxChunkRecord> records{{.FxMagic = fxBank, .NumPrograms = count}};
    plugin.Programs().Visit(0, [&] {
        for (int program = 0; program < count; ++program) {
            plugin.Programs().SelectProgram(program);
            records.push_back(CurrentProgramRecord(plugin));
        }
    });
    return records;
}

std::vector<FxChunkRecord> PresetRecords(TVSTPlugin& plugin, bool singleProgram) {
    if (plugin.Effect().HasChunks()) return {ChunkRecord(plugin.Effect(), singleProgram)};
    return singleProgram ? std::vector{CurrentProgramRecord(plugin)} : BankRecords(plugin);
}

}  // namespace

void TVSTPlugin::UpdateCurrentId() {
    if (FEffect->uniqueID != 0) FCurrentId = FEffect->uniqueID;
}

void TVSTPlugin::LoadCubasePreset(TStream& stream) {
    if (!FEffect) return;
    Log(L"LoadCubasePreset", {.Verbose = false, .Indent = +1});
    UpdateCurrentId();
    const std::vector<FxChunkRecord> records = ReadFxChunks(stream.ReadToEnd());
    if (records.empty()) return;

    const FxChunkRecord& first = records.front();
    Log(L"unique=" + FourCCToText(FCurrentId) + L" magic=" + FourCCToText(first.FxMagic));
    Log(L"id=" + FourCCToText(first.FxID));
    if (!IsAccepted(first.FxID, FCurrentId) || !ApplyPreset(*this, records)) {
        NotifyHint(gettext(L"^eThis preset is not for this plugin"), 0);
    }

    FPrograms.RenewCurrentBackup();
    UpdateInfo();
    NotifyChanged(pcPrograms, false);
    FPrograms.SelectProgram(GetProgram());
    Log(L"Finished (LoadCubasePreset)", {.Indent = -1});
}

void TVSTPlugin::SaveCubasePreset(TStream& stream, bool singleProgram) {
    if (!FEffect) return;
    Log(L"SaveCubasePreset", {.Verbose = false, .Indent = +1});
    UpdateCurrentId();
    Log(L"uniqueid=" + FourCCToText(FCurrentId), {.Verbose = false});

    std::vector<FxChunkRecord> records = PresetRecords(*this, singleProgram);
    for (FxChunkRecord& record : records) {
        record.FxID = FCurrentId;
        record.FxVersion = FEffect->version;
    }
    SetFxByteSizes(records);
    WriteFxChunks(stream, records);
    Log(L"Finished (SaveCubasePreset)", {.Verbose = false, .Indent = -1});
}

void TVSTPlugin::LoadVstPreset(TStream& stream) {
    if (!FEffect) return;
    const TUID classId = GetVST3ClassId();
    TVSTPresetFakeComponent component(FEffect, classId);
    if (LoadVstPresetFile(stream, classId, component, nullptr)) FPrograms.RenewCurrentBackup();
}
