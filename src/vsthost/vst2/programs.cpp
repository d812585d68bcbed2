/*
 * Switches a plug-in's programs, finds and sets their names, and keeps copies of their settings.
 * Outside bank mode one backup belongs to the current program: SetProgram writes it back before it
 * moves on, then captures the program it arrives at. Names come from that backup, from a stored
 * list or from the plug-in, which may have to be switched to another program and back for it.
 */
#include "vsthost/vst2/programs.h"

#include "platform/core/scoped_value.h"
#include "vsthost/helpers/failure.h"
#include "vsthost/helpers/plugin_text.h"

void TVstPrograms::Start(int vstVersion, bool isOldPlugin) {
    if (isOldPlugin) {
        for (int i = 0; i < FEffect.NumPrograms(); ++i) FProgramNames.push_back(ReadProgramName(i, true));
    }
    SelectProgram(0);
    if (!IsBankMode()) CaptureCurrentBackup();
    // Plug-ins of the first version without chunks have each program's values copied at the start.
    if (vstVersion <= 1 && !FEffect.HasChunks()) BackupPrograms();
}

// Switching

void TVstPrograms::SelectProgram(int index) const {
    if (!Declares(index)) return;
    // Once program backups exist, even the current program is sent again.
    if (index != Current() || !FProgramBackups.empty()) FEffect.Send(effSetProgram, 0, index);
}

void TVstPrograms::SetProgram(int index) {
    if (!FEffect || !Exists(index)) return;
    if (!IsBankMode() && FCurrentBackup.Valid()) {
        // The plug-in may have moved on by itself, and the backup must go to the program it was
        // taken from.
        if (FCurrentBackup.Program != Current()) SelectProgram(FCurrentBackup.Program);
        // A copy, because the plug-in may answer with a display update that takes the backup anew.
        ApplyProgramBackup(TProgramBackup(FCurrentBackup));
    } else if (index < std::ssize(FProgramBackups)) {
        ApplyProgramBackup(FProgramBackups[index]);
    }
    SelectProgram(index);
    if (!IsBankMode()) CaptureCurrentBackup();
    FPlugin.RefreshEditors(true);
}

void TVstPrograms::CheckProgramChange() {
    // Capturing can lead back here through the plug-in, and during a visit the changes of program
    // are our own.
    if (FIsCheckingProgram || FVisitingFrom) return;
    const TScopedValue checking(FIsCheckingProgram, true);
    if (!IsBankMode() && Current() != FCurrentBackup.Program) CaptureCurrentBackup();
}

// Names

std::string TVstPrograms::NameOf(int index) const {
    // While we visit the programs, the others name themselves: the backup is of the program that we return to.
    if (!IsBankMode() && FCurrentBackup.Valid() && index == FVisitingFrom.value_or(Current())) {
        const TProgramBackup& backup = FCurrentBackup;
        return backup.Folder.empty() ? backup.Name : backup.Folder + '\\' + backup.Name;
    }
    std::string name;
    // A plug-in that raises leaves the name empty.
    FailureOf([&] { name = ReadProgramName(index); });
    return name;
}

std::string TVstPrograms::ReadProgramName(int index, bool bypassCache) const {
    constexpr int kAnyCategory = -1;
    if (!Declares(index)) return {};
    // The current program is asked afresh, as its name may have changed since the list was filled.
    if (!bypassCache && index < std::ssize(FProgramNames) && index != Current()) return FProgramNames[index];

    TVstEffect::TTextBuffer buffer{};
    if (FEffect.Send(effGetProgramNameIndexed, index, kAnyCategory, buffer) >= 1) return FieldText(buffer);
    // The plain name request knows only the current program, so any other must be selected for a
    // moment.
    return index == Current() ? FEffect.Text(effGetProgramName) : ReadNameBySwitching(index);
}

std::string TVstPrograms::ReadNameBySwitching(int index) const {
    std::string name;
    FEffect.Send(effBeginSetProgram);
    try {
        Visit(index, [&] { name = FEffect.Text(effGetProgramName); });
    } catch (...) {
        // The end notice has to go out on this path too, or the plug-in would stay within its
        // begin notice.
        FEffect.Send(effEndSetProgram);
        throw;
    }
    FEffect.Send(effEndSetProgram);
    return name;
}

void TVstPrograms::SetProgramNameAt(int index, std::string_view name, bool notify) {
    constexpr std::size_t kMaxNameLength = 63;
    if (!FEffect || !Exists(index)) return;
    const auto rename = [&] {
        TVstEffect::TTextBuffer buffer{};
        CutUtf8(name, kMaxNameLength).copy(buffer, kMaxNameLength);
        FEffect.Send(effSetProgramName, 0, 0, buffer);
        // Read back, so that the list holds the name the plug-in took, perhaps shortened.
        FEffect.Send(effGetProgramName, 0, 0, buffer);
        if (index < std::ssize(FProgramNames)) FProgramNames[index] = FieldText(buffer);
    };
    // The one sound of a plug-in that counts no programs has no name that it could take.
    if (Declares(index)) index == Current() ? rename() : Visit(index, rename);
    if (notify) FPlugin.NotifyChanged(pcPrograms, true);
}

// Backups

TProgramBackup TVstPrograms::CaptureProgram() const {
    TProgramBackup backup;
    if (FEffect.HasChunks()) {
        const TByteSpan chunk = FEffect.GetChunk(kProgramChunk);
        // Copied, since the memory is the plug-in's and another request may reuse it.
        backup.Chunk.assign(chunk.begin(), chunk.end());
    } else {
        backup.Values = FEffect.GetParameters();
    }
    if (backup.Valid()) {
        backup.Program = Current();
        backup.Name = ReadProgramName(backup.Program);
    }
    return backup;
}

void TVstPrograms::ApplyProgramBackup(const TProgramBackup& backup) {
    if (!backup.Valid()) return;
    FEffect.SetChunk(kProgramChunk, backup.Chunk);
    // The plug-in may declare fewer parameters now than when the backup was taken.
    const int count = std::min(static_cast<int>(backup.Values.size()), FEffect.NumParams());
    for (int i = 0; i < count; ++i) FPlugin.SetParamValue(i, backup.Values[i], true, false);
    SetProgramNameAt(Current(), backup.Name, true);
}

void TVstPrograms::RenewCurrentBackup() {
    if (!FCurrentBackup.Valid()) return;
    ClearCurrentBackup();
    // In bank mode the old backup is dropped without a new one.
    if (!IsBankMode()) CaptureCurrentBackup();
}

void TVstPrograms::Clear() {
    ClearCurrentBackup();
    FProgramBackups.clear();
    FProgramNames.clear();
}

void TVstPrograms::BackupPrograms() {
    const int current = Current();
    FProgramBackups.resize(FEffect.NumPrograms());
    for (int i = 0; i < std::ssize(FProgramBackups); ++i) {
        FEffect.Send(effSetProgram, 0, i);
        FProgramBackups[i] = CaptureProgram();
    }
    // The loop ends on the last program, so the one from before is selected again.
    if (Declares(current)) FEffect.Send(effSetProgram, 0, current);
}
