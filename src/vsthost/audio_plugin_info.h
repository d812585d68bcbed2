// What an owner creates a hosted plug-in from, and what it can learn of it.
#pragma once

#include <string>

#include "abi/flags.h"
#include "vsthost/shell_plugin_list.h"

enum TAudioPluginInfoFlag : std::int32_t {
    pifUseUniqueId = 0x2,   ///< `UniqueId` chooses one of a shell's plug-ins
    pifHasShellList = 0x4,  ///< `ShellList` saves asking a shell for its plug-ins
    pifDoNotScale = 0x8,    ///< the editor keeps its size on any display
    pifGuardDll = 0x10,     ///< see guards/dll_guards.h
};
FLAG_SET(TAudioPluginInfoFlags, TAudioPluginInfoFlag);

/// The kinds of plug-in that are VST 2 libraries.
constexpr int kVst2PluginKind = 0;
constexpr int kOtherVst2PluginKind = 4;

struct TAudioPluginInfo {
    int Kind = kVst2PluginKind;
    std::wstring Name;
    std::wstring FileName;  ///< the library's full path
    TUID ClassId{};         ///< filled in when the plug-in tells its VST 3 id
    TAudioPluginInfoFlags Flags;
    const TShellPluginInfoList* ShellList = nullptr;  ///< borrowed while the plug-in is being created
    std::int32_t UniqueId = 0;
};

struct TAudioPluginSettings {
    int SampleRate = 0;  ///< Hz
    int BlockSize = 0;   ///< the most frames in a block
    double Tempo = 0;    ///< beats per minute
    int TimeSigNumerator = 4;
    int TimeSigDenominator = 4;
    int TicksPerQuarter = 96;
};

/// Switches of a hosted plug-in. The numbers in between are kept too, but mean nothing.
enum TPluginOption : int {
    poAcceptAutomation = 1,  ///< on at first
    poCyclePositions = 2,    ///< time answers tell the loop; on at first
    poBackupStored = 5,      ///< `StoreProgramBackup` has run
    poBankMode = 6,          ///< programs keep their edits, and a state holds all of them
    poReturnFocus = 7,       ///< the editor's windows give the keyboard back to the owner's
    poEditorIdle = 8,        ///< editors are refreshed; on at first
    poCheckProgram = 9,      ///< a display update looks for a change of program; on at first
    poKeepFpuState = 10,     ///< the floating-point state is not reset around calls
    poScaleEditor = 11,      ///< editors grow with the owner's display scale
};
constexpr int kPluginOptionCount = 12;

enum TPluginCapability : std::int32_t {
    capManyOutputs = 0x40,  ///< more than one pin
    capManyInputs = 0x80,
    capReplacing = 0x100,
    capAccumulating = 0x200,
    capDirect = 0x400,  ///< `ProcessDirect` reaches it
};
FLAG_SET(TPluginCapabilities, TPluginCapability);

enum TPinKind { pkMono = 1, pkStereo = 2 };
enum TPinSide { psOutput, psInput };

/// One channel of a plug-in, or a pair of them.
struct TPinInfo {
    std::string Name;
    TPinKind Kind = pkMono;
    bool Active = true;

    bool operator==(const TPinInfo&) const = default;
};
