// What a hosted plug-in says of itself.
#include <fmt/xchar.h>

#include <set>

#include "platform/core/text.h"
#include "vsthost/helpers/plugin_text.h"
#include "vsthost/helpers/version_text.h"
#include "vsthost/vst2/pins.h"
#include "vsthost/vst_plugin.h"

namespace {

/// By `VstPlugCategory`, from 1.
constexpr const wchar_t* kCategoryNames[] = {
    L"Effect",      L"Synth",       L"Analysis", L"Mastering", L"Spacializer", L"Room FX",
    L"Surround FX", L"Restoration", L"Offline",  L"Shell",     L"Generator",
};

/// What the format itself allows, and so every plug-in of it has.
constexpr auto kVst2Capabilities = TPluginCapabilities::FromBits(0x11381D) | capAccumulating;

}  // namespace

bool TVSTPlugin::IsSamePlugin(const TAudioPluginInfo& info) const {
    return (info.Kind == kVst2PluginKind || info.Kind == kOtherVst2PluginKind) &&
           SameText(info.FileName, FInfo.FileName) && info.UniqueId == FInfo.UniqueId;
}

std::wstring TVSTPlugin::GetVersionText() {
    if (!FEffect) return {};
    const int version = static_cast<int>(FEffect.Send(effGetVstVersion));
    if (version <= 2) return version == 2 ? L"2.0" : L"1.0";
    return FormatVersion(
        fmt::format(L"{}.{}.{}.{}", version / 1000, version / 100 % 10, version / 10 % 10, version % 10));
}

std::wstring TVSTPlugin::GetCategoryText() {
    if (!FEffect) return {};
    std::intptr_t category = FEffect.Send(effGetPlugCategory);
    if (category < 1 || category > std::ssize(kCategoryNames)) {
        category = FEffect.HasFlag(effFlagsIsSynth) ? kPlugCategSynth : kPlugCategEffect;
    }
    return kCategoryNames[category - 1];
}

bool TVSTPlugin::QueryFUID(TUID& classId) const {
    classId = {};
    if (FEffect.Send(effVendorSpecific, FourCC("stCa"), FourCC("FUID"), classId.data()) != 0) return true;
    classId = {};
    return false;
}

TUID TVSTPlugin::GetVST3ClassId() const {
    if (TUID told; QueryFUID(told)) return told;
    FUID derived;
    derived.FromString(MakeVST3ClassId(FPluginName, FCurrentId, false, true), fsm16BitBlocks);
    return derived.ToTUID();
}

void TVSTPlugin::UpdateInfo() {
    if (!FOpened) return;
    FNumParams = FEffect.NumParams();
    FNumPrograms = FEffect.NumPrograms();
    std::vector<TPinInfo> inputs = ReadPinProperties(FEffect, psInput);
    SetPins(std::move(inputs), ReadPinProperties(FEffect, psOutput));
    FNoOwnEditor = !FEffect.HasFlag(effFlagsHasEditor);
    FHasEditor = !FNoOwnEditor || !FEditors.empty();
    FIsSynth = FEffect.HasFlag(effFlagsIsSynth);
    FInitialDelay = FEffect->initialDelay;
    FSpareChannels.Prepare(FEffect->numInputs, FEffect->numOutputs, FBlockSize);
    FTakesMidi = FEffect.CanDo("receiveVstMidiEvent") >= 0 || ForceMidi;
    FCapabilities = kVst2Capabilities.With(capManyInputs, Pins(psInput).size() > 1)
                        .With(capManyOutputs, Pins(psOutput).size() > 1)
                        .With(capReplacing, FEffect.HasFlag(effFlagsCanReplacing))
                        .With(capDirect, FEffect.HasFlag(kEffectCanProcessDirect));
}

void TVSTPlugin::ListShellPlugins() {
    // A shell that starts its list over, or never ends it, would keep us asking for ever.
    constexpr int kMaxShellPlugins = 4096;
    if (FShellList.Count() > 0) return;
    std::set<std::int32_t> listed;
    while (std::ssize(listed) < kMaxShellPlugins) {
        TVstEffect::TTextBuffer name{};
        const auto id = static_cast<std::int32_t>(FEffect.Send(effShellGetNextPlugin, 0, 0, name));
        if (id == 0 || name[0] == 0 || !listed.insert(id).second) return;
        FShellList.AddOrUpdate({.Kind = FInfo.Kind,
                                .Id = id,
                                .Name = PluginTextToWide(FieldText(name)),
                                .NumInputs = static_cast<int>(Pins(psInput).size()),
                                .NumOutputs = static_cast<int>(Pins(psOutput).size())});
    }
}

void TVSTPlugin::CheckLatency(bool notify) {
    if (!FEffect) return;
    const int delay = FEffect->initialDelay;
    if (FInitialDelay.exchange(delay) != delay && notify) NotifyLatencyChanged();
}

std::wstring TVSTPlugin::GetMidiKeyName(int key) {
    MidiKeyName request{.thisProgramIndex = GetProgram(), .thisKeyNumber = key};
    return FEffect.Send(effGetMidiKeyName, 0, 0, &request) != 0 ? PluginTextToWide(FieldText(request.keyName)) : L"";
}
