#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/scoped_value.h"
#include "vsthost/audio_plugin.h"
#include "vsthost/vst2/effect.h"

/// A copy of one program: its chunk, or the values of its parameters.
struct TProgramBackup {
    bool Valid() const { return !Chunk.empty() || !Values.empty(); }

    int Program = -1;
    std::string Name;
    /// Shown before the name, with a backslash, when it is not empty.
    std::string Folder;
    TBytes Chunk;
    std::vector<float> Values;
};

inline void ClearProgramBackup(TProgramBackup& backup) { backup = {}; }

/// The programs of a VST 2 plug-in. Outside bank mode they behave as presets: the current one is copied when it is
/// chosen, and put back as it was when it is left. Names stay in the plug-in's own 8-bit text, so that they return to
/// it unchanged. Owner's thread only.
class TVstPrograms {
public:
    TVstPrograms(TBaseAudioPlugin& plugin, const TVstEffect& effect) : FPlugin(plugin), FEffect(effect) {}

    /// Chooses the first program of a plug-in that has just been opened, and takes the copies that it needs.
    void Start(int vstVersion, bool isOldPlugin);

    int Current() const { return static_cast<int>(FEffect.Send(effGetProgram)); }
    /// A plug-in that counts no programs still has its one sound, as program 0.
    int Count() const { return std::max(FEffect.NumPrograms(), 1); }
    bool Exists(int index) const { return index >= 0 && index < Count(); }
    /// Only these are ever named to the plug-in.
    bool Declares(int index) const { return index >= 0 && index < FEffect.NumPrograms(); }

    /// Only tells the plug-in, and only of a program that it declares.
    void SelectProgram(int index) const;
    /// Also minds the copies.
    void SetProgram(int index);
    /// Runs `action` with that program selected, and goes back even when it raises.
    template <class TAction>
    void Visit(int index, TAction&& action) const;

    /// The name to show; empty when the plug-in raises. Outside bank mode the current program is named by its backup.
    std::string NameOf(int index) const;
    std::string ReadProgramName(int index, bool bypassCache = false) const;
    void SetProgramNameAt(int index, std::string_view name, bool notify);

    TProgramBackup CaptureProgram() const;
    /// Writes it into the current program.
    void ApplyProgramBackup(const TProgramBackup& backup);

    void CaptureCurrentBackup() { FCurrentBackup = CaptureProgram(); }
    void ClearCurrentBackup() { ClearProgramBackup(FCurrentBackup); }
    /// Lets go of every copy and name, as when the plug-in is closed.
    void Clear();
    /// Takes the current program's copy anew, if there is one, after a preset has replaced it.
    void RenewCurrentBackup();
    /// Follows a plug-in that has changed its program by itself.
    void CheckProgramChange();

private:
    bool IsBankMode() const { return FPlugin.GetOption(poBankMode); }
    std::string ReadNameBySwitching(int index) const;
    void BackupPrograms();

    TBaseAudioPlugin& FPlugin;
    const TVstEffect& FEffect;
    TProgramBackup FCurrentBackup;
    /// These two only of plug-ins from before VST 2.
    std::vector<TProgramBackup> FProgramBackups;
    std::vector<std::string> FProgramNames;
    bool FIsCheckingProgram = false;
    /// While we have chosen another program for a moment, the one we go back to: a program change that the plug-in
    /// reports meanwhile is ours, and the current program's backup still stands for that one.
    mutable std::optional<int> FVisitingFrom;
};

template <class TAction>
void TVstPrograms::Visit(int index, TAction&& action) const {
    const int current = Current();
    const TScopedValue visiting(FVisitingFrom, FVisitingFrom.value_or(current));
    try {
        SelectProgram(index);
        action();
    } catch (...) {
        SelectProgram(current);
        throw;
    }
    SelectProgram(current);
}
