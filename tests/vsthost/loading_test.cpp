#include <cstring>

#include "support/scratch_folder.h"
#include "vsthost/guards/api_hook.h"
#include "vsthost/hosting.h"

namespace {

using Loading = THosting;
using TEntry = TFixtureScript::TEntry;

void ExpectHarmless(TVSTPlugin& plugin) {
    float sample = 0.5f;
    float* channels[] = {&sample, &sample};
    TMemoryStream stream;
    plugin.SetActive(true);
    plugin.SetTempo(120);
    plugin.SetParamValue(0, 1);
    plugin.SetProgram(0);
    plugin.NoteOn(60, 100, 0, false, 0);
    plugin.Process(channels, channels, 1);
    plugin.EditIdle();
    plugin.SaveCubasePreset(stream, true);
    plugin.SaveRestoreState(stream, true);
    plugin.LoadCubasePreset(stream);
    plugin.LoadVstPreset(stream);
    EXPECT_FALSE(plugin.Opened());
    EXPECT_EQ(sample, 0.5f);
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(plugin.GetUniqueId(), 0);
    EXPECT_TRUE(plugin.Capabilities().IsEmpty() && plugin.Pins(psOutput).empty());
    EXPECT_EQ(plugin.GetCategoryText() + plugin.GetVersionText() + plugin.GetParamDisplay(0), L"");
}

TEST_F(Loading, TheEngineOpensWithTheExactLog) {
    TVSTPlugin& engine = Load({.FileName = EnginePath(), .UniqueId = FourCC("Want")});
    ASSERT_TRUE(engine.Opened());
    EXPECT_EQ(engine.NumParams(), 17);
    EXPECT_EQ(engine.GetParamName(2), L"LFO Speed");
    EXPECT_EQ(engine.GetVersionText(), L"2.4");
    EXPECT_TRUE(engine.IsSamePlugin({.Kind = 4, .FileName = UpperCase(EnginePath()), .UniqueId = FourCC("Want")}));
    Plugin.reset();

    const std::string file = ToUtf8(EnginePath());
    EXPECT_EQ(Owner.Lines,
              (TLines{"Create VST plugin: file=\"" + file + "\" id=Want", "loading dll", "  filename=" + file,
                      "dll loaded", "found main function", "dll path: " + file.substr(0, file.rfind('\\') + 1),
                      "Call main", "a", "b", "c", "Finished (call main)", "reached finally", "Finished (Create)",
                      "TVSTPlugin.Destroy", "Finished (VSTPlugin.Destroy)"}));
    const TLogStyle line;
    const TLogStyle opening{.Indent = +1};
    const TLogStyle closing{.Indent = -1};
    EXPECT_EQ(Owner.Styles, (std::vector<TLogStyle>{{.Indent = +1, .Important = true},
                                                    line,
                                                    line,
                                                    line,
                                                    line,
                                                    line,
                                                    opening,
                                                    line,
                                                    line,
                                                    line,
                                                    closing,
                                                    {.Verbose = false},
                                                    closing,
                                                    opening,
                                                    closing}));
    EXPECT_EQ(GetModuleHandleW(L"engine_x64.dll"), nullptr);
}

TEST_F(Loading, EachFailureLeavesAHarmlessObject) {
    const TScratchFolder folder;
    TBytes forAnotherProcessor = ReadFileBytes(FixturePath());
    forAnotherProcessor.at(forAnotherProcessor.at(0x3C) + 5) = 0x12;
    const std::wstring notAPlugin = Staged(L"Shared\\qndsp_x64.dll");

    struct TCase {
        std::wstring File;
        TLines LastLines;
        TEntry Entry = TEntry::Works;
        const char* EntryName = nullptr;
        int RaisesAt = TFixtureScript::kNever;
    };
    const TLines noEffect{"b", "c", "Finished (call main)", "Finished (no effect)", "reached finally"};
    const TCase cases[] = {
        {folder.Path(L"missing.dll"), {"Finished (Create)"}},
        {folder.Write(L"empty.dll"), {"Finished (Create)"}},
        {notAPlugin, {"Finished (Create)"}},
        {folder.Write(L"foreign.dll", forAnotherProcessor),
         {"Failed to load plugin dll (handle=0)", "reached finally", "Finished (Create)"}},
        {notAPlugin,
         {"dll loaded", "Finished (failed to find import function)", "reached finally"},
         TEntry::Works,
         "psola_createinstance"},
        {{},
         {"main() crashed - EXCEPTION: scripted", "c", "Finished (call main)", "Finished (no effect)",
          "reached finally"},
         TEntry::Raises},
        {{}, noEffect, TEntry::GivesNull},
        {{}, noEffect, TEntry::GivesNoMagic},
        {{}, {"EXCEPTION: scripted", "reached finally", "Finished (Create)"}, TEntry::Works, nullptr, effOpen},
        {{},
         {"reached finally", "EXCEPTION: scripted", "Finished (Create)"},
         TEntry::Works,
         nullptr,
         effGetVendorString},
    };
    for (const TCase& failure : cases) {
        SCOPED_TRACE(&failure - cases);
        Script.Entry = failure.Entry;
        Script.RaisesAt = failure.RaisesAt;
        TVSTPlugin& plugin = Load({.FileName = failure.File}, failure.EntryName);
        ASSERT_GT(Owner.Lines.size(), failure.LastLines.size());
        EXPECT_EQ(TLines(Owner.Lines.end() - failure.LastLines.size(), Owner.Lines.end()), failure.LastLines);
        ExpectHarmless(plugin);
        Plugin.reset();
        ASSERT_NE(GetModuleHandleW(L"fixture_plugin.dll"), nullptr) << "freed once too often";
    }
}

TEST_F(Loading, RateAndBlockSizeComeBeforeAndAfterOpeningAndTheEndIsOrderly) {
    Load();
    Plugin.reset();
    const TCall rate{effSetSampleRate, 0, 44100, 44100};
    const TCall size{effSetBlockSize, 0, 512};
    EXPECT_EQ(TakeCalls({effSetSampleRate, effSetBlockSize, effOpen, effMainsChanged, effClose}),
              (TCalls{rate, size, {effOpen}, rate, size, {effMainsChanged, 0, 1}, {effMainsChanged}, {effClose}}));
}

TEST_F(Loading, TheEntryAskedForComesBeforeTheUsualOnes) {
    Load({}, "SideDoor");
    EXPECT_EQ(Script.EntryUsed, "SideDoor");
    Load({}, "sidedoor");
    EXPECT_EQ(Script.EntryUsed, "MaIn");
}

TEST_F(Loading, APluginIsDescribedByWhatItTells) {
    Script.Flags |= effFlagsIsSynth;
    Script.Texts = {{effGetEffectName, "Own name"}, {effGetVendorString, "Maker"}};
    TVSTPlugin& plugin = Load();
    EXPECT_EQ(plugin.PluginName(), L"Own name");
    EXPECT_EQ(plugin.VendorName(), L"Maker");
    for (const auto& [category, text] : {std::pair{0, L"Synth"}, {6, L"Room FX"}, {11, L"Generator"}, {12, L"Synth"}}) {
        Script.Answers[effGetPlugCategory] = category;
        EXPECT_EQ(plugin.GetCategoryText(), text);
    }
    for (const auto& [version, text] : {std::pair{0, L"1.0"}, {2, L"2.0"}, {2401, L"2.4.0.1"}, {2410, L"2.4.1"}}) {
        Script.Answers[effGetVstVersion] = version;
        EXPECT_EQ(plugin.GetVersionText(), text);
    }

    const TScratchFolder folder;
    const std::wstring nameless = folder.Write(L"Plumo soft clipper.dll", ReadFileBytes(FixturePath()));
    EXPECT_EQ(TVSTPlugin(nullptr, {.FileName = nameless}, {}).PluginName(), L"Plumo Soft Clipper");
}

TEST_F(Loading, AShellListsItsPluginsOrMakesTheOneAskedFor) {
    Script.Answers[effGetPlugCategory] = kPlugCategShell;
    Script.ShellNames = {"Gate", "Delay"};
    TShellPluginInfoList known;
    known.Assign(&Load().ShellList());
    ASSERT_EQ(known.Count(), 2);
    EXPECT_EQ(known.Items(0)->Name, L"Delay");
    EXPECT_EQ(known.Items(0)->Id, 2);

    TVSTPlugin& gate = Load({.Flags = pifUseUniqueId | pifHasShellList, .ShellList = &known, .UniqueId = 1});
    EXPECT_EQ(Script.IdAskedFor, 1);
    EXPECT_EQ(gate.GetUniqueId(), 1);
    EXPECT_EQ(gate.ShellList().Count(), 2);
    EXPECT_EQ(gate.Info().ShellList, nullptr);
}

TEST_F(Loading, AShellThatNeverEndsItsListIsAskedOnlyUntilItRepeatsOrForAFullList) {
    constexpr int kFullList = 4096;
    // Well beyond a full list, so that a host that keeps asking fails here instead of hanging.
    constexpr int kGivesUpAfter = 5000;
    struct TCase {
        const char* shell;
        int (*idOf)(int call);
        int listed;
        int asked;
    };
    const TCase cases[] = {
        {"names one plug-in for ever", [](int) { return 7; }, 1, 2},
        {"starts over after three", [](int call) { return (call - 1) % 3 + 1; }, 3, 4},
        {"never repeats", [](int call) { return call; }, kFullList, kFullList},
    };
    Script.Answers[effGetPlugCategory] = kPlugCategShell;
    for (const TCase& shell : cases) {
        int asked = 0;
        Script.OnCall = [&](const TCall& call, void* name) {
            if (call.Opcode != effShellGetNextPlugin) return;
            const int id = ++asked > kGivesUpAfter ? 0 : shell.idOf(asked);
            std::strcpy(static_cast<char*>(name), ("Plug-in " + std::to_string(id)).c_str());
            Script.Answers[effShellGetNextPlugin] = id;
        };
        EXPECT_EQ(Load().ShellList().Count(), shell.listed) << shell.shell;
        EXPECT_EQ(asked, shell.asked) << shell.shell;
    }
    Script.OnCall = nullptr;
}

TEST_F(Loading, AGuardedLibraryShowsNoBoxAndKeepsTheErrorMode) {
    // A hook finds its slot only while that still holds the real function.
    const auto isUnpatched = [this] { return TApiHook("User32.dll", "MessageBoxW", Library.get()).Hook(&Script); };
    Load({.Flags = pifGuardDll});
    EXPECT_TRUE(TVSTPlugin(nullptr, {.FileName = EnginePath()}, {44100, 512, 140}).Opened());
    ASSERT_FALSE(isUnpatched()) << "the guards must outlast a plug-in that has none";
    EXPECT_EQ(Script.Misbehave(), 0);
    EXPECT_TRUE(GetErrorMode() & SEM_NOGPFAULTERRORBOX);
    Plugin.reset();
    EXPECT_TRUE(isUnpatched());
}

void RaiseReadOfAddressZero() {
    const ULONG_PTR readAndAddress[] = {0, 0};
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 2, readAndAddress);
}

TEST_F(Loading, AGuardedProcessThatCrashesEndsAsAFailure) {
    const auto crash = [this] {
        Load({.Flags = pifGuardDll});
        RaiseReadOfAddressZero();
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(static_cast<int>(EXCEPTION_ACCESS_VIOLATION)), "");
}

TEST_F(Loading, NoCrashHandlerOutlivesOurLibrary) {
    static constexpr int kReachedTheNextHandler = 7;
    const auto crashAfterUnloading = [] {
        AddVectoredExceptionHandler(FALSE, [](EXCEPTION_POINTERS* exception) -> LONG {
            const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
            if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
            ExitProcess(record.ExceptionInformation[1] == 0 ? kReachedTheNextHandler : EXIT_FAILURE);
        });
        TModuleHandle library(LoadLibraryW(Staged(L"guarding_library.dll").c_str()));
        const auto guard = FindExport<void (*)()>(library.get(), "GuardProcess");
        guard();
        guard();
        library.reset();
        RaiseReadOfAddressZero();
    };
    EXPECT_EXIT(crashAfterUnloading(), testing::ExitedWithCode(kReachedTheNextHandler), "");
}

}  // namespace
