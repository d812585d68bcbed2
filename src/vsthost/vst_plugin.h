#pragma once

#include <optional>

#include "abi/method.h"
#include "platform/ui/handles.h"
#include "vsthost/audio_plugin.h"
#include "vsthost/vst2/effect.h"
#include "vsthost/vst2/event_queue.h"
#include "vsthost/vst2/programs.h"
#include "vsthost/vst2/spare_channels.h"

/// The host's side of every VST 2 connection. No exception leaves it.
std::intptr_t AudioMasterCallback(AEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                  void* ptr, float opt);

/// Hosts one VST 2 plug-in. See the base for what the operations mean and for their threads.
///
///     TVSTPlugin engine(&host, {.FileName = path}, {.SampleRate = 44100, .BlockSize = 1024, .Tempo = 140});
///     if (engine.Opened()) engine.Process(inputs, outputs, frames);
class TVSTPlugin final : public TBaseAudioPlugin {
public:
    /// Loads the library and leaves the plug-in open and active. When that fails it does not raise: the owner's log
    /// tells why, and `Opened` is false. `entryName` is an export to try before the usual ones. Two threads must not be
    /// creating plug-ins at once.
    TVSTPlugin(TAudioPluginHostIf* host, const TAudioPluginInfo& info, const TAudioPluginSettings& settings,
               const char* entryName = nullptr);
    ~TVSTPlugin() override;

    /// Answers the vendor-specific requests that we do not know; `result` starts as 0.
    TMethod<void(TVSTPlugin& sender, int index, std::intptr_t value, void* ptr, float opt, std::intptr_t& result)>
        VendorHandler;
    /// From the next `UpdateInfo` on, it gets MIDI even if it says that it takes none.
    bool ForceMidi = false;

    const TVstEffect& Effect() const { return FEffect; }
    TVstPrograms& Programs() { return FPrograms; }
    bool IsShell() const { return FIsShell; }
    /// From before VST 2.
    bool IsOldPlugin() const { return FOpened && FVstVersion <= 1 && !FIsShell; }
    /// The VST 3 class id that the plug-in tells; zeros and false when it tells none.
    bool QueryFUID(TUID& classId) const;
    /// That one, or else the one that its name and unique id give.
    TUID GetVST3ClassId() const;

    bool IsSamePlugin(const TAudioPluginInfo& info) const override;
    std::int32_t GetUniqueId() const override { return FEffect ? FEffect->uniqueID : 0; }
    std::wstring GetVersionText() override;
    std::wstring GetCategoryText() override;
    void UpdateInfo() override;
    void ListShellPlugins() override;
    void CheckLatency(bool notify) override;
    void SetOption(int index, bool value) override;

    /// Without a plug-in, or one without the entry that renders, the outputs stay as they are.
    bool Process(TChannels inputs, TChannels outputs, int frames) override;
    void ProcessDirect(float*** inputs, float*** outputs, int frames) override;
    void SetActive(bool active) override;
    void Reset() override;
    void SendMidi(std::uint32_t message, int deltaFrames) override;
    void NoteOn(float pitch, int velocity, int channel, bool realtime, int deltaFrames) override;
    void NoteOff(float pitch, int velocity, int channel, bool realtime, int deltaFrames) override;
    std::wstring GetMidiKeyName(int key) override;

    void SetSampleRate(int rate) override;
    void SetBlockSize(int frames) override;
    void StoreBlockSize(int frames) override;
    void SetTempo(double bpm) override;
    void SetPlaying(bool playing) override;

    std::wstring GetParamName(int index) override;
    std::wstring GetParamDisplay(int index, bool alternativeMarks = false) override;
    std::wstring GetParamLabel(int index) override;
    float GetParamValue(int index) override { return FEffect.GetParameter(index); }
    void SetParamValue(int index, float value, bool refreshEditors = false, bool notify = false) override;

    int GetProgram() override { return FPrograms.Current(); }
    void SetProgram(int index) override { FPrograms.SetProgram(index); }
    std::wstring GetProgramName(int index, bool switchAllowed = true) override;
    void SetProgramName(int index, std::wstring& name, bool notify) override;
    void StoreProgramBackup() override;
    void RecallProgramBackup() override { FPrograms.ApplyProgramBackup(FStoredBackup); }

    void LoadCubasePreset(TStream& stream) override;
    void SaveCubasePreset(TStream& stream, bool singleProgram) override;
    void LoadVstPreset(TStream& stream) override;
    void SaveRestoreState(TStream& stream, bool saving) override;
    void SendVendorCommand(std::int32_t value) override;

    void EditIdle() override;
    bool KeyDown(int key) override { return SendEditKey(true, key); }
    bool KeyUp(int key) override { return SendEditKey(false, key); }
    bool MouseWheel(int delta) override;

private:
    friend std::intptr_t AudioMasterCallback(AEffect*, std::int32_t, std::int32_t, std::intptr_t, void*, float);

    // plugin_loading.cpp
    bool LoadEffect(const char* entryName);
    AEffect* CallEntry(TVstEntry entry);
    void OpenEffect();
    void ReadPluginName();
    void FinishCreation();
    void Unload();

    // plugin_processing.cpp
    void SendWhileSuspended(TEffectOpcode opcode, std::intptr_t value, float opt);
    void DeliverEvents();
    std::wstring ParamText(TEffectOpcode opcode, int index) const;

    // host_callback.cpp
    static std::intptr_t Answer(TVSTPlugin* plugin, AEffect* effect, std::int32_t opcode, int index,
                                std::intptr_t value, void* ptr, float opt);
    std::intptr_t HandleAudioMaster(std::int32_t opcode, int index, std::intptr_t value, void* ptr, float opt);
    std::intptr_t HandleVendorSpecific(int index, std::intptr_t value, void* ptr, float opt);
    void ReceiveEvents(const VstEvents& events);
    void UpdateDisplay();
    void RaisePostponedUpdate();

    // plugin_time.cpp
    void UpdateTimeInfo(std::int32_t wanted);

    // plugin_editors.cpp
    void SetContentScale();
    void MarkEditorSizeStale() { FEditorSizeIsStale = true; }
    void SizeEditors(int width, int height);
    bool SendEditKey(bool down, int key);

    // plugin_presets.cpp, plugin_state.cpp
    void UpdateCurrentId();
    void SaveState(TStream& stream);
    void RestoreState(TStream& stream);

    /// Whom the callback serves while an entry runs, when no effect can lead to its object yet.
    static inline std::atomic<TVSTPlugin*> PluginUnderConstruction = nullptr;

    TModuleHandle FModule;
    TVstEffect FEffect;
    /// The library's folder, as the plug-in is told it.
    std::string FDirectory;
    /// The id that a shell is asked for; once loaded, the plug-in's own.
    std::int32_t FCurrentId = 0;
    int FVstVersion = 0;
    bool FIsShell = false;
    /// Only of old plug-ins without an editor.
    std::vector<std::wstring> FParamNames;

    TVstPrograms FPrograms{*this, FEffect};
    TProgramBackup FStoredBackup;
    TVstEventQueue FEvents;
    TSpareChannels FSpareChannels;

    VstTimeInfo FTimeInfo{};
    std::atomic<bool> FTransportChanged = false;
    std::atomic<std::uint32_t> FActivationTime;

    std::atomic<bool> FDestroying = false;
    std::atomic<bool> FInDisplayUpdate = false;
    std::atomic<bool> FUpdateSuppressed = false;
    std::atomic<bool> FUpdatePostponed = false;

    /// A size that the editor wants and the owner has not granted yet, in the plug-in's own pixels.
    std::optional<TSize> FPendingSize;
    bool FEditorSizeIsStale = false;
    bool FInEditIdle = false;
    std::uint64_t FIdleCount = 0;
};
