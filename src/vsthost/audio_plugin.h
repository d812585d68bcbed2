#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "vsthost/audio_plugin_editor.h"
#include "vsthost/audio_plugin_host.h"
#include "vsthost/audio_plugin_info.h"

/// A hosted plug-in as its owner sees it, whatever its format. The bodies here are those of a plug-in that can do
/// nothing; a format overrides what it has.
///
/// `Process` is for the audio thread, and notes and parameter values may be sent from any. All else is for the owner's
/// thread; what of it the audio thread reads is atomic. What the plug-in or a stream raises reaches the caller, unless
/// the operation says otherwise.
class TBaseAudioPlugin : public TObject {
public:
    /// `host` is borrowed, and may be null.
    TBaseAudioPlugin(TAudioPluginHostIf* host, const TAudioPluginInfo& info, const TAudioPluginSettings& settings);
    ~TBaseAudioPlugin() override;

    // What it is

    const TAudioPluginInfo& Info() const { return FInfo; }
    const std::wstring& PluginName() const { return FPluginName; }
    const std::wstring& VendorName() const { return FVendorName; }
    bool EntryFound() const { return FEntryFound; }
    /// Whether it was loaded. If not, every operation is harmless and answers 0, false or an empty text.
    bool Opened() const { return FOpened; }
    bool IsSynth() const { return FIsSynth; }
    bool IsEffect() const { return FOpened && !FIsSynth; }
    bool TakesMidi() const { return FTakesMidi; }
    TPluginCapabilities Capabilities() const { return FCapabilities; }
    /// Its latency in frames.
    int InitialDelay() const { return FInitialDelay; }
    const TShellPluginInfoList& ShellList() const { return FShellList; }

    virtual bool IsSamePlugin(const TAudioPluginInfo&) const { return false; }
    virtual std::int32_t GetUniqueId() const { return 0; }
    virtual std::wstring GetVersionText() { return L"1"; }
    virtual std::wstring GetCategoryText() { return {}; }
    /// Reads its counts, pins and abilities anew.
    virtual void UpdateInfo() {}
    virtual void Refresh(bool full);
    virtual void ListShellPlugins() {}
    virtual void CheckLatency(bool /*notify*/) {}

    // Options, by `TPluginOption`; as masks, option n is bit n

    virtual bool GetOption(int index) const;
    virtual void SetOption(int index, bool value);
    virtual void GetOptions(std::int32_t& all, std::int32_t& set) const;
    virtual void SetOptions(std::int32_t mask, std::int32_t values);

    // Sound and notes

    /// A pointer to the samples of each of the caller's channels.
    using TChannels = std::span<float*>;
    /// The plug-in hears silence on the inputs that it has beyond the caller's, and what it renders on such outputs is
    /// lost. Answers whether it rendered; if not, the outputs are as they were. Allocates nothing.
    virtual bool Process(TChannels /*inputs*/, TChannels /*outputs*/, int /*frames*/) { return false; }
    /// For plug-ins that have `capDirect`: the addresses of arrays with a pointer for every channel of the plug-in.
    virtual void ProcessDirect(float*** /*inputs*/, float*** /*outputs*/, int /*frames*/) {}
    bool Active() const { return FActive; }
    virtual void SetActive(bool active) { FActive = active; }
    /// Silences its tails and voices.
    virtual void Reset() {}

    /// The status is the message's low byte; `deltaFrames` counts from the start of the next block.
    virtual void SendMidi(std::uint32_t /*message*/, int /*deltaFrames*/) {}
    /// `pitch` is a key number, and may have a fraction. `realtime` tells a played note from a recorded one.
    virtual void NoteOn(float pitch, int velocity, int channel, bool realtime, int deltaFrames);
    virtual void NoteOff(float pitch, int velocity, int channel, bool realtime, int deltaFrames);
    virtual std::wstring GetMidiKeyName(int /*key*/) { return {}; }

    const std::vector<TPinInfo>& Pins(TPinSide side) const { return FPins[side]; }
    /// Whether the owner uses a pin; at first, whether the pin is active. An index outside the pins is ignored.
    bool PinState(TPinSide side, int index) const;
    virtual void SetPinState(TPinSide side, int index, bool value);
    /// Gives the pins from these on their first state.
    void InitPinStates(int firstInput, int firstOutput);

    // Timing

    int SampleRate() const { return FSampleRate; }
    virtual void SetSampleRate(int rate);
    int BlockSize() const { return FBlockSize; }
    virtual void SetBlockSize(int frames) { StoreBlockSize(frames); }
    /// Changes only the answer that the plug-in gets when it asks.
    virtual void StoreBlockSize(int frames) { FBlockSize = frames; }
    double Tempo() const { return FTempo; }
    virtual void SetTempo(double bpm);
    virtual void SetTimeSignature(int numerator, int denominator, int ticksPerQuarter);
    int TicksPerQuarter() const { return FTicksPerQuarter; }
    /// 0 while the tempo or the time signature gives a tick no length.
    double SamplesPerTick() const { return FSamplesPerTick; }
    bool Playing() const { return FPlaying; }
    virtual void SetPlaying(bool playing) { FPlaying = playing; }
    virtual void SetSongPosition(int samples, bool jumped);
    /// The workstation's flags, as it sent them.
    virtual void SetProcessMode(int flags);
    /// In frames.
    virtual void SetLatency(int input, int output);

    // Parameters, which are 0..1

    int NumParams() const { return FNumParams; }
    virtual std::wstring GetParamName(int /*index*/) { return {}; }
    /// The current value as text, without its unit.
    virtual std::wstring GetParamDisplay(int /*index*/, bool /*alternativeMarks*/ = false) { return {}; }
    /// The unit.
    virtual std::wstring GetParamLabel(int /*index*/) { return {}; }
    virtual float GetParamValue(int /*index*/) { return 0; }
    /// `notify` hands the change back to the owner as automation.
    virtual void SetParamValue(int index, float value, bool refreshEditors = false, bool notify = false);
    virtual void ParamAutomated(int index, float value) { NotifyAutomate(index, value); }
    virtual bool CanAutomate(int index) { return FHost.CanAutomate(index) && GetOption(poAcceptAutomation); }

    // Programs, presets and state

    int NumPrograms() const { return FNumPrograms; }
    virtual int GetProgram() { return 0; }
    virtual void SetProgram(int /*index*/) {}
    /// `switchAllowed` is a hint only: some plug-ins can name none but the current program.
    virtual std::wstring GetProgramName(int /*index*/, bool /*switchAllowed*/ = true) { return {}; }
    /// When the program cannot be renamed, `name` becomes the one that it keeps.
    virtual void SetProgramName(int index, std::wstring& name, bool notify);
    /// A copy of the current program, to come back to.
    virtual void StoreProgramBackup() {}
    virtual void RecallProgramBackup() {}

    /// .fxp and .fxb, from the stream's position to its end.
    virtual void LoadCubasePreset(TStream&) {}
    virtual void SaveCubasePreset(TStream&, bool /*singleProgram*/) {}
    /// .vstpreset, the whole stream.
    virtual void LoadVstPreset(TStream&) {}
    /// All that a project needs to keep of it. A failed restore, or a failed chunk, goes to the owner's `ShowMessage`.
    virtual void SaveRestoreState(TStream&, bool /*saving*/) {}
    virtual void SendVendorCommand(std::int32_t /*value*/) {}

    // Editors

    bool HasEditor() const { return FHasEditor; }
    int EditorCount() const { return static_cast<int>(FEditors.size()); }
    /// Null outside the list.
    TBaseAudioPluginEditor* GetEditor(int index) const;
    void AddEditor(std::unique_ptr<TBaseAudioPluginEditor> editor) { FEditors.push_back(std::move(editor)); }
    void FreeEditors() { FEditors.clear(); }
    void RefreshEditors(bool all);
    /// For the owner to call many times a second while an editor is open.
    virtual void EditIdle() {}
    float EditorScale() const { return FEditorScale; }
    virtual void UpdateEditorScale();

    /// These answer whether the editor used the input. Keys are Windows' virtual ones; a wheel's notch is 120.
    virtual bool KeyDown(int /*key*/) { return false; }
    virtual bool KeyUp(int /*key*/) { return false; }
    virtual bool MouseWheel(int /*delta*/) { return false; }

    // Towards the owner

    TAudioPluginHostIf& Host() const { return FHost; }
    virtual void NotifyAutomate(int index, float value) { FHost.Automate(index, value); }
    virtual void NotifyChanged(TPluginChanges kind, bool isModified) { FHost.Changed(kind, isModified); }
    virtual void NotifyEditorChanged(TEditorChange change) { FHost.EditorChanged(change); }
    virtual void NotifyHint(const std::wstring& text, int flags) { FHost.Hint(text, flags); }
    virtual void NotifyIdle() { FHost.Idle(); }
    virtual void NotifyIOChanged() { FHost.IOChanged(); }
    virtual void NotifyLatencyChanged() { FHost.LatencyChanged(); }
    virtual void NotifyMidiOut(std::uint32_t message, bool isImmediate, int port);
    virtual void NotifySysExOut(int index, TByteSpan data) { FHost.SysExOut(index, data); }
    virtual void LockHost(bool entering) { FHost.Lock(entering); }
    virtual void Log(const std::wstring& text, TLogStyle style = {}) { FHost.Log(text, style); }
    /// Shows `text` with the advice to restart.
    void ShowPluginError(const std::wstring& text);

protected:
    /// Holds the owner's lock for a scope.
    class THostLock {
    public:
        explicit THostLock(TBaseAudioPlugin& plugin) : FPlugin(plugin) { plugin.LockHost(true); }
        THostLock(const THostLock&) = delete;
        THostLock& operator=(const THostLock&) = delete;
        ~THostLock() { FPlugin.LockHost(false); }

    private:
        TBaseAudioPlugin& FPlugin;
    };

    /// Only when the owner asked for them.
    void InstallDllGuards(HMODULE module);
    void RemoveDllGuards();
    /// Pins that were there before keep their states.
    void SetPins(std::vector<TPinInfo> inputs, std::vector<TPinInfo> outputs);

    static constexpr int kDefaultProcessMode = 0x200;
    static constexpr double kSixteenthSecondsAtOneBpm = 15;

    TAudioPluginInfo FInfo;
    std::wstring FPluginName;
    std::wstring FVendorName;
    TShellPluginInfoList FShellList;
    std::vector<std::unique_ptr<TBaseAudioPluginEditor>> FEditors;
    bool FEntryFound = true;
    bool FOpened = false;
    bool FActive = false;
    bool FIsSynth = false;
    bool FHasEditor = false;
    int FNumParams = 0;
    int FNumPrograms = 0;
    /// A call into the plug-in is under way that a display update must not interrupt.
    std::atomic<bool> FBusy = false;
    std::atomic<bool> FNoOwnEditor = false;
    std::atomic<bool> FTakesMidi = false;
    std::atomic<TPluginCapabilities> FCapabilities;
    std::atomic<int> FInitialDelay = 0;

    std::atomic<int> FSampleRate;
    std::atomic<int> FBlockSize;
    std::atomic<double> FTempo;
    std::atomic<int> FTimeSigNumerator;
    std::atomic<int> FTimeSigDenominator;
    std::atomic<int> FTicksPerQuarter;
    std::atomic<bool> FPlaying = false;
    std::atomic<int> FSongPosition = 0;
    /// Until a time answer has told of it.
    std::atomic<bool> FSongJumped = false;
    std::atomic<int> FProcessMode = kDefaultProcessMode;
    std::atomic<int> FInputLatency = 0;
    std::atomic<int> FOutputLatency = 0;

private:
    void UpdateSamplesPerTick();

    TDummyHost FDummyHost;
    TAudioPluginHostIf& FHost;
    std::array<std::atomic<bool>, kPluginOptionCount> FOptions{};
    std::array<std::vector<TPinInfo>, 2> FPins;
    std::array<std::vector<bool>, 2> FPinStates;
    std::atomic<double> FTicksPerDenominator = 1;
    std::atomic<double> FSamplesPerTick = 1;
    float FEditorScale = 1;
    bool FHasDllGuards = false;
};
