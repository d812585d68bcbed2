// What a hosted plug-in asks of us, on whichever thread it likes.
#include <algorithm>
#include <cstring>

#include "platform/core/scoped_value.h"
#include "vsthost/vst_plugin.h"

namespace {

constexpr char kVendorString[] = "Quillon";
constexpr char kProductString[] = "Plumo Wrapper";
constexpr int kVendorVersion = 10010;

/// The workstation's process modes in which it renders faster or slower than time passes.
constexpr int kOfflineProcessModes = 0x2 | 0x10;

constexpr std::string_view kAbilities[] = {"sendVstEvents",       "sendVstMidiEvent", "supportShell",
                                           "sendVstTimeInfo",     "supplyIdle",       "acceptIOChanges",
                                           "receiveVstMidiEvent", "shellCategory"};
constexpr std::string_view kInabilities[] = {"receiveVstEvents", "receiveVstTimeInfo", "reportConnectionChanges",
                                             "asyncProcessing", "offline"};

int AnswerCanDo(TVSTPlugin* plugin, std::string_view question) {
    if (question == "sizeWindow") return !plugin || plugin->Host().CanSizeWindow() ? 1 : -1;
    if (std::ranges::count(kAbilities, question) > 0) return 1;
    return std::ranges::count(kInabilities, question) > 0 ? -1 : 0;
}

bool AnswerText(void* buffer, const char* text) {
    if (buffer) std::strcpy(static_cast<char*>(buffer), text);
    return buffer != nullptr;
}

void PassOnVendorRecord(TAudioPluginHostIf& host, const TVendorRecord& record) {
    if (record.Count < 0) return;
    const std::size_t size = sizeof record + record.Count * sizeof(TVendorEntry);
    TBytes copy(size + sizeof(TVendorEntry));
    std::memcpy(copy.data(), &record, size);
    host.VendorCommand(reinterpret_cast<TVendorRecord*>(copy.data()));
}

}  // namespace

std::intptr_t AudioMasterCallback(AEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                  void* ptr, float opt) {
    TVSTPlugin* plugin = effect && effect->resvd1 != 0 ? reinterpret_cast<TVSTPlugin*>(effect->resvd1)
                                                       : TVSTPlugin::PluginUnderConstruction.load();
    if (plugin) plugin->FEffect.RestoreFpuState();
    std::intptr_t answer = 0;
    try {
        answer = TVSTPlugin::Answer(plugin, effect, opcode, index, value, ptr, opt);
    } catch (...) {
        // The plug-in's own frames lie between here and any handler of ours. To it, 0 means "not understood".
    }
    if (plugin) plugin->FEffect.RestoreFpuState();
    return answer;
}

std::intptr_t TVSTPlugin::Answer(TVSTPlugin* plugin, AEffect* effect, std::int32_t opcode, int index,
                                 std::intptr_t value, void* ptr, float opt) {
    switch (opcode) {
        case audioMasterVersion: return kVstVersion;
        case audioMasterCurrentId: return plugin && plugin->FInfo.Flags.Has(pifUseUniqueId) ? plugin->FCurrentId : 0;
        case audioMasterGetVendorString: return AnswerText(ptr, kVendorString);
        case audioMasterGetProductString: return AnswerText(ptr, kProductString);
        case audioMasterGetVendorVersion: return kVendorVersion;
        case audioMasterCanDo: return ptr ? AnswerCanDo(plugin, static_cast<const char*>(ptr)) : 0;
        default:
            return effect && plugin && plugin->FEffect ? plugin->HandleAudioMaster(opcode, index, value, ptr, opt) : 0;
    }
}

std::intptr_t TVSTPlugin::HandleAudioMaster(std::int32_t opcode, int index, std::intptr_t value, void* ptr, float opt) {
    switch (opcode) {
        case audioMasterAutomate:
            if (FEffect.DeclaresParameter(index) && CanAutomate(index)) ParamAutomated(index, opt);
            return 0;
        case audioMasterIdle:
            NotifyIdle();
            if (!FBusy) EditIdle();
            MarkEditorSizeStale();
            return 0;
        case audioMasterGetTime:
            UpdateTimeInfo(static_cast<std::int32_t>(value));
            if (ptr) std::memcpy(ptr, &FTimeInfo, sizeof FTimeInfo);
            return reinterpret_cast<std::intptr_t>(&FTimeInfo);
        case audioMasterProcessEvents:
            if (ptr) ReceiveEvents(*static_cast<const VstEvents*>(ptr));
            return 0;
        case audioMasterIOChanged:
            CheckLatency(true);
            UpdateInfo();
            NotifyIOChanged();
            return 1;
        case audioMasterUpdateDisplay: UpdateDisplay(); return 0;
        case audioMasterSizeWindow: SizeEditors(index, static_cast<int>(value)); return 1;
        case audioMasterGetSampleRate: return FSampleRate;
        case audioMasterGetBlockSize: return FBlockSize;
        case audioMasterGetInputLatency: return FInputLatency;
        case audioMasterGetOutputLatency: return FOutputLatency;
        case audioMasterGetCurrentProcessLevel:
            return FProcessMode & kOfflineProcessModes ? kVstProcessLevelOffline : kVstProcessLevelUnknown;
        case audioMasterGetAutomationState: return kVstAutomationReadWrite;
        case audioMasterVendorSpecific: return HandleVendorSpecific(index, value, ptr, opt);
        case audioMasterGetLanguage: return kVstLangEnglish;
        case audioMasterGetDirectory: return reinterpret_cast<std::intptr_t>(FDirectory.c_str());
        default: return 0;
    }
}

std::intptr_t TVSTPlugin::HandleVendorSpecific(int index, std::intptr_t value, void* ptr, float opt) {
    constexpr int kVendorRecordSelector = 256;
    std::intptr_t result = 0;
    if (index != FourCC("QNvi") || value != kVendorRecordSelector) {
        VendorHandler.Fire(*this, index, value, ptr, opt, result);
    } else if (ptr) {
        PassOnVendorRecord(Host(), *static_cast<const TVendorRecord*>(ptr));
    }
    return result;
}

void TVSTPlugin::ReceiveEvents(const VstEvents& events) {
    constexpr int kOwnPort = -1;
    // The list goes on beyond the two entries that its type declares.
    const auto* list =
        reinterpret_cast<VstEvent* const*>(reinterpret_cast<const char*>(&events) + offsetof(VstEvents, events));
    for (const VstEvent* event : std::span(list, std::max(events.numEvents, 0))) {
        // Some plug-ins leave holes in their lists.
        if (!event) continue;
        if (event->type == kVstMidiType) {
            const auto& data = reinterpret_cast<const VstMidiEvent*>(event)->midiData;
            NotifyMidiOut(data[0] | data[1] << 8 | data[2] << 16, true, kOwnPort);
        } else if (event->type == kVstSysExType) {
            const auto& sysex = *reinterpret_cast<const VstMidiSysexEvent*>(event);
            const auto* dump = reinterpret_cast<const std::uint8_t*>(sysex.sysexDump);
            NotifySysExOut(0, dump ? TByteSpan(dump, std::max(sysex.dumpBytes, 0)) : TByteSpan());
        }
    }
}

void TVSTPlugin::UpdateDisplay() {
    if (FDestroying || FInDisplayUpdate) return;
    if (FUpdateSuppressed || FBusy) {
        FUpdatePostponed = true;
        return;
    }
    const TScopedValue updating(FInDisplayUpdate, true);
    if (FHasEditor && GetOption(poEditorIdle) && std::ranges::any_of(FEditors, &TBaseAudioPluginEditor::IsOpen)) {
        // Asked from within the first editor's idle time, which is not to be entered twice.
        for (const auto& editor : FEditors) {
            if (editor->IsOpen() && !FInEditIdle) editor->Idle();
        }
        NotifyEditorChanged(ecRefreshed);
    }
    if (GetOption(poCheckProgram)) FPrograms.CheckProgramChange();
    CheckLatency(true);
    NotifyChanged(pcPrograms | pcParameters | pcDisplay, true);
}

void TVSTPlugin::RaisePostponedUpdate() {
    if (FUpdatePostponed.exchange(false))
        AudioMasterCallback(FEffect.Get(), audioMasterUpdateDisplay, 0, 0, nullptr, 0);
}
