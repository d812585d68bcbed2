#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/editor_picture.h"
#include "host/plug_host.h"
#include "host/plug_library.h"

/// One instance of a plug-in, driven through its binary interface. Texts are UTF-8, sound is interleaved stereo.
/// UI thread, but for `Process`.
class TPlugInstance {
public:
    static constexpr int kDefaultBlockSize = 512;

    /// Both must outlive it. Raises when the plug-in makes no instance.
    TPlugInstance(const TPlugLibrary& library, TPlugHost& host);
    TPlugInstance(const TPlugInstance&) = delete;
    TPlugInstance& operator=(const TPlugInstance&) = delete;
    ~TPlugInstance() { FPlug->DestroyInstance(); }

    TPlumoPlug& Plug() const { return *FPlug; }
    std::intptr_t Command(TPlugCommand id, std::intptr_t index = 0, std::intptr_t value = 0) const {
        return FPlug->HostCommand(id, index, value);
    }
    std::string Name() const { return FPlug->Info->LongName; }

    // Parameters. Values are integers in the range of the parameter's control.

    int ParamCount() const { return FPlug->Info->ParamCount; }
    /// With the hint bar's formatting codes.
    std::string ParamName(int index) const { return Text(TTextSection::ParamName, index, 0); }
    int ParamValue(int index) const { return FPlug->HandleParam(index, 0, pfGetValue); }
    /// The value at a place in the range, 0..1.
    int ValueAt(int index, double place) const;
    /// As automation would: sound and control follow.
    void SetParam(int index, int value) { FPlug->HandleParam(index, value, pfUpdateValue | pfUpdateControl); }
    /// A plug-in may describe the value that it has instead.
    std::string ValueText(int index, int value) const { return Text(TTextSection::ValueText, index, value); }
    std::string ValueText(int index) const { return ValueText(index, ParamValue(index)); }
    /// The place in the range that the plug-in takes a typed text for; none when it declines.
    std::optional<double> ConvertText(int index, const std::string& text) const;

    std::vector<std::uint8_t> SaveState() const;
    /// Answers whether the plug-in read just these bytes, as it does with a state of its own.
    bool LoadState(std::span<const std::uint8_t> state);

    // Sound

    /// Tells the plug-in all that it needs before it renders.
    void Prepare(int sampleRate, int blockSize = kDefaultBlockSize);
    int SampleRate() const { return FSampleRate; }
    int Latency() const { return FHost.Latency(); }
    void SetTempo(double beatsPerMinute);
    void SetPlaying(bool playing);
    void Locate(double quarterNotes);
    /// Makes it forget what it has heard.
    void Reset() { CommandBetweenBlocks(TPlugCommand::Reset, 0); }
    /// Renders any length in place, a block at a time, and moves the song on.
    void Process(std::span<float> samples);

    // Editor

    /// Null hides it.
    void ShowEditor(HWND parent) { Command(TPlugCommand::ShowEditor, 0, AsArgument(parent)); }
    /// These are empty until the editor has been shown or hidden.
    TSize EditorSize() const;
    TEditorPicture Snapshot() const;

private:
    std::string Text(TTextSection section, int index, int value) const;
    void CommandBetweenBlocks(TPlugCommand id, std::intptr_t value);

    TPlugHost& FHost;
    TPlumoPlug* FPlug;
    int FSampleRate = 44100;
    int FBlockSize = kDefaultBlockSize;
};
