// How a hosted plug-in begins and ends. People read these log lines when one does not load, so they stay as they are.
#include "abi/four_cc.h"
#include "base/file_tools.h"
#include "platform/core/scoped_value.h"
#include "platform/ui/clock.h"
#include "vsthost/helpers/failure.h"
#include "vsthost/helpers/plugin_text.h"
#include "vsthost/vst2/editor.h"
#include "vsthost/vst2/library.h"
#include "vsthost/vst_plugin.h"

TVSTPlugin::TVSTPlugin(TAudioPluginHostIf* host, const TAudioPluginInfo& info, const TAudioPluginSettings& settings,
                       const char* entryName)
    : TBaseAudioPlugin(host, info, settings), FActivationTime(MillisecondClock()) {
    Log(L"Create VST plugin: file=\"" + FInfo.FileName + L"\" id=" + FourCCToText(FInfo.UniqueId),
        {.Indent = +1, .Important = true});

    const auto unloadOnFailure = [this](auto&& step) {
        const auto failure = FailureOf(step);
        if (!failure) return;
        Log(L"EXCEPTION: " + *failure);
        Unload();
    };

    FEntryFound = HasEntryExport(FInfo.FileName, entryName);
    if (FEntryFound) {
        const TScopedValue underConstruction(PluginUnderConstruction, this);
        const TScopedValue busy(FBusy, true);
        bool isRefused = false;
        unloadOnFailure([&] { isRefused = !LoadEffect(entryName); });
        Log(L"reached finally", {.Verbose = false});
        if (isRefused) return;
    }
    if (FOpened) unloadOnFailure([this] { FinishCreation(); });
    FEffect.RestoreFpuState();
    Log(L"Finished (Create)", {.Indent = -1});
}

TVSTPlugin::~TVSTPlugin() {
    Log(L"TVSTPlugin.Destroy", {.Indent = +1});
    Unload();
    Log(L"Finished (VSTPlugin.Destroy)", {.Indent = -1});
}

/// False when the library was refused, which closes the log's section.
bool TVSTPlugin::LoadEffect(const char* entryName) {
    Log(L"loading dll");
    Log(L"  filename=" + FInfo.FileName);
    FModule = SafeLoadLibrary(FInfo.FileName);
    if (!FModule) {
        Log(L"Failed to load plugin dll (handle=0)", {.Important = true});
        return true;
    }
    Log(L"dll loaded");
    InstallDllGuards(FModule.get());

    const TVstEntry entry = FindEntryPoint(FModule.get(), entryName);
    FEntryFound = entry != nullptr;
    AEffect* effect = entry ? CallEntry(entry) : nullptr;
    if (!effect || effect->magic != kEffectMagic) {
        Unload();
        Log(entry ? L"Finished (no effect)" : L"Finished (failed to find import function)", {.Indent = -1});
        return false;
    }
    FEffect.Attach(effect);
    OpenEffect();
    return true;
}

AEffect* TVSTPlugin::CallEntry(TVstEntry entry) {
    constexpr std::size_t kMaxDirectoryLength = 260;
    Log(L"found main function");
    const std::wstring folder = ExtractFilePath(FInfo.FileName);
    FDirectory = CutUtf8(ToUtf8(folder), kMaxDirectoryLength);
    Log(L"dll path: " + folder);
    FCurrentId = FInfo.Flags.Has(pifUseUniqueId) ? FInfo.UniqueId : 0;

    Log(L"Call main", {.Indent = +1});
    FEffect.RestoreFpuState();
    Log(L"a");
    AEffect* effect = nullptr;
    const auto failure = FailureOf([&] { effect = entry(AudioMasterCallback); });
    Log(failure ? L"main() crashed - EXCEPTION: " + *failure : L"b");
    Log(L"c");
    FEffect.RestoreFpuState();
    Log(L"Finished (call main)", {.Indent = -1});
    return effect;
}

void TVSTPlugin::OpenEffect() {
    FEffect->resvd1 = reinterpret_cast<std::intptr_t>(this);
    if (FCurrentId != 0) FEffect->uniqueID = FCurrentId;
    FCurrentId = FEffect->uniqueID;

    // Some plug-ins need these to open, and others forget them when they do.
    FEffect.RestoreFpuState();
    const auto sendRateAndBlockSize = [this] {
        SetSampleRate(FSampleRate);
        SetBlockSize(FBlockSize);
    };
    sendRateAndBlockSize();
    FEffect.Send(effOpen);
    sendRateAndBlockSize();
    FOpened = true;
    SetActive(true);

    if (FEffect.HasFlag(effFlagsHasEditor)) {
        auto editor = std::make_unique<TVSTPluginEditor>(*this, FEffect);
        editor->OnPanelResized = Bind<&TVSTPlugin::MarkEditorSizeStale>(this);
        AddEditor(std::move(editor));
    }
    ReadPluginName();
    FEffect.UseLinearKnobs();
    FIsShell = FEffect.Send(effGetPlugCategory) == kPlugCategShell;
    SetContentScale();
    FVstVersion = static_cast<int>(FEffect.Send(effGetVstVersion));
    FPrograms.Start(FVstVersion, IsOldPlugin());
}

void TVSTPlugin::ReadPluginName() {
    FPluginName = ChangeFileExt(ExtractFileName(FInfo.FileName), L"");
    if (FPluginName.starts_with(L"Plumo ")) FPluginName = CapitalizeWords(FPluginName);
    if (const std::string name = FEffect.Text(effGetEffectName); !name.empty()) FPluginName = PluginTextToWide(name);
}

void TVSTPlugin::FinishCreation() {
    UpdateInfo();
    if (IsOldPlugin() && FNoOwnEditor) {
        for (int i = 0; i < FNumParams; ++i) FParamNames.push_back(ParamText(effGetParamName, i));
    }
    if (FIsShell && FInfo.Flags.Has(pifHasShellList) && FInfo.ShellList) {
        FShellList.Assign(FInfo.ShellList);
    } else if (FIsShell) {
        ListShellPlugins();
    }
    FInfo.ShellList = nullptr;
    FInfo.Flags.Set(pifHasShellList, false);

    FVendorName = PluginTextToWide(FEffect.Text(effGetVendorString));
    if (TUID classId; QueryFUID(classId)) FInfo.ClassId = classId;
}

/// Takes every step, whatever the plug-in raises on the way.
void TVSTPlugin::Unload() {
    FDestroying = true;
    for (const auto& editor : FEditors) FailureOf([&] { editor->Close(); });
    FPrograms.Clear();
    ClearProgramBackup(FStoredBackup);
    if (FActive) SetActive(false);
    FreeEditors();
    FailureOf([this] { FEffect.Send(effClose); });
    FEffect.Attach(nullptr);

    FOpened = FHasEditor = FIsSynth = FTakesMidi = false;
    FNumParams = FNumPrograms = FInitialDelay = 0;
    FCapabilities = TPluginCapabilities();
    SetPins({}, {});
    FParamNames.clear();
    RemoveDllGuards();
    FModule.reset();
}
