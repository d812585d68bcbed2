// The sound of the shipped library, held against its engine driven directly.
#include <cmath>
#include <limits>

#include "abi/vst2.h"
#include "abi/vst2_opcodes.h"
#include "base/file_tools.h"
#include "chorus_driver.h"
#include "support/scratch_folder.h"
#include "vsthost/fixture/script.h"

namespace {

/// engine_x64.dll under a host that stands still at 120 beats a minute.
class TBareEngine {
public:
    // Sets every parameter to a fixed starting value first and lets the given settings override
    // it, so the result does not depend on what the engine starts with.
    explicit TBareEngine(const TSettings& settings)
        : FLibrary(LoadLibraryW(InstalledPlugPath("VelvetSwirl").replace_filename("engine_x64.dll").c_str())),
          FEffect(FindExport<TVstEntry>(FLibrary.get(), "VSTPluginMain")(HostCallback)) {
        // Plug-in units in parameter order. The loop below reads one entry for each parameter, so
        // a new parameter needs an entry here too.
        constexpr int kDefaults[] = {0, 0, 49152, 0, 3000, 60, 3000, 3000, 0, 0, 0, 3000, 0, /* hiss */ 0, 0, 0, 0};
        for (int param = 0; param < kChorusParamCount; ++param) Set(param, kDefaults[param]);
        for (const auto& [param, value] : settings) Set(param, value);
        FEffect->dispatcher(FEffect, effSetSampleRate, 0, 0, nullptr, kRate);
    }
    // The members are destroyed after this body, so the library is still loaded while the engine
    // closes itself.
    ~TBareEngine() { FEffect->dispatcher(FEffect, effClose, 0, 0, nullptr, 0); }

    // Splits the interleaved signal and processes each channel in place, with the same buffers as
    // input and output. The last block takes what remains, and the engine keeps its state from one
    // block to the next.
    TSignal Render(TSignalView stereo) {
        TSignal left = ChannelOf(stereo, 0), right = ChannelOf(stereo, 1);
        for (int done = 0; done < int(left.size()); done += TPlugInstance::kDefaultBlockSize) {
            float* channels[] = {&left[done], &right[done]};
            const int frames = std::min(TPlugInstance::kDefaultBlockSize, int(left.size()) - done);
            FEffect->processReplacing(FEffect, channels, channels, frames);
        }
        return Interleaved(left, right);
    }

private:
    static std::intptr_t HostCallback(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
        // Static, because the engine receives its address and reads it after this function has
        // returned.
        static VstTimeInfo time{.tempo = 120};
        // The comparison yields the number 1 as the answer to a version request and 0 to other
        // opcodes.
        return opcode == audioMasterGetTime ? AsArgument(&time) : opcode == audioMasterVersion;
    }

    // VST 2 parameters run from 0 to 1. With a range of 1 to 245760, a speed of 150000 becomes
    // 149999 / 245759, about 0.61. The division is done in double and rounded to float once.
    void Set(int param, int value) {
        const TChorusParamInfo& info = kChorusParams[param];
        FEffect->setParameter(FEffect, param, float(double(value - info.Min) / (info.Max - info.Min)));
    }

    // Must stay declared before FEffect, whose initialiser looks up the entry point in this
    // library.
    TModuleHandle FLibrary;
    AEffect* FEffect;
};

/// A copy of the shipped library in the folder; beside it, as its engine, the staged DLL of that name, if one is named.
std::filesystem::path CopyOfVelvetSwirl(const TScratchFolder& folder, const std::wstring& engine = {}) {
    const std::filesystem::path file = folder.Path(L"VelvetSwirl_x64.dll");
    std::filesystem::copy_file(InstalledPlugPath("VelvetSwirl"), file);
    if (!engine.empty()) {
        // The staged DLL comes from the folder of the test program and takes the name under which
        // the plug-in looks for its engine.
        std::filesystem::copy_file(ExtractFilePath(GetModulePath(nullptr)) + engine, folder.Path(L"engine_x64.dll"));
    }
    return file;
}

TSignal RenderInOneCall(TPlugDriver& plug, TSignalView stereo) {
    // NaN equals nothing, itself included, so a sample that the plug-in leaves unwritten makes a
    // comparison fail.
    TSignal out(stereo.size(), NAN);
    plug.Plug().RenderEffect(stereo.data(), out.data(), int(stereo.size() / 2));
    return out;
}

/// One cycle of the LFO takes a quarter note.
const TSettings kSyncedToQuarters = {{cpMode, cmCustom}, {cpSync, 1}, {cpSpeed, 164762}, {cpMix, 6000}};

TEST(ChorusSound, IsThatOfItsEngine) {
    const TSignal input = TestSound();
    for (const TSettings& settings : {TSettings{}, {{cpMode, cmChorus2}}, {{cpLink, 1}}, kCustomSound}) {
        const TSignal expected = TBareEngine(settings).Render(input);
        // The engine has to alter the sound audibly, or a plug-in that merely passed its input
        // through could meet the checks below.
        ASSERT_GT(ErrorDecibels(expected, input), -20);
        EXPECT_EQ(TChorusDriver(settings).Render(input), expected) << "in place";

        // A fresh plug-in, since the one above has already moved its delay lines and LFO on. It
        // gets separate input and output buffers, in blocks of 1024 samples, which are 512 stereo
        // frames.
        TChorusDriver plug(settings);
        TSignal apart;
        for (std::size_t done = 0; done < input.size(); done += 1024) {
            const auto block = TSignalView(input).subspan(done, std::min<std::size_t>(1024, input.size() - done));
            std::ranges::copy(RenderInOneCall(plug, block), std::back_inserter(apart));
        }
        EXPECT_EQ(apart, expected);
    }
}

// With one cycle to a quarter note, a start at 7 meets the LFO in the phase it has at 0, and a
// start at 7.5 in the opposite one. The second limit shows that the position really matters.
TEST(ChorusSound, ASyncedLfoFollowsTheHostsPosition) {
    const auto playFrom = [](double quarterNotes) {
        TChorusDriver plug(kSyncedToQuarters);
        plug.SetTempo(100);
        plug.Locate(quarterNotes);
        plug.SetPlaying(true);
        return plug.Render(TestSound());
    };
    const TSignal fromStart = playFrom(0);
    EXPECT_LT(ErrorDecibels(playFrom(7), fromStart), -50) << "whole cycles later";
    EXPECT_GT(ErrorDecibels(playFrom(7.5), fromStart), -10) << "half a cycle off";
}

TEST(ChorusSound, ABlockLongerThanAnnouncedStaysInTimeAtTheHostsTempo) {
    // One plug-in is told to expect 64 frames and the other kRate, then both get the whole signal
    // in one call. The first has to move its song position on within that call, at 100 beats a
    // minute, or its LFO drifts from the other's.
    TChorusDriver sliced(kSyncedToQuarters, 64), whole(kSyncedToQuarters, kRate);
    for (TChorusDriver* plug : {&sliced, &whole}) {
        plug->SetTempo(100);
        plug->SetPlaying(true);
    }
    EXPECT_LT(ErrorDecibels(RenderInOneCall(sliced, TestSound()), RenderInOneCall(whole, TestSound())), -50);
}

// Zero or negative metres, a null pointer, impossible tempos and a huge block size are all sent
// before rendering. The output must equal, sample for sample, that of a plug-in that received none
// of them.
TEST(ChorusSound, NonsenseFromTheHostChangesNothing) {
    TChorusDriver plug(kSyncedToQuarters), undisturbed(kSyncedToQuarters);
    for (const TPlugTimeSignature signature : {TPlugTimeSignature{0, 4, 96}, {4, 0, 96}, {4, 4, 0}, {4, -4, 96}}) {
        plug.Command(TPlugCommand::SetTimeSignature, 0, AsArgument(&signature));
    }
    plug.Command(TPlugCommand::SetTimeSignature, 0, 0);
    for (const float tempo : {0.0f, -120.0f, NAN, INFINITY}) {
        // The event carries the tempo as the bits of a float in an int, so a plain conversion
        // would send another number.
        plug.Plug().HandleEvent(TPlugEvent::Tempo, std::bit_cast<int>(tempo));
    }
    plug.Command(TPlugCommand::SetBlockSize, 0, std::numeric_limits<int>::max());
    EXPECT_EQ(plug.Render(TestSound()), undisturbed.Render(TestSound()));
}

// Without Prepare, the input has to come out unchanged.
TEST(ChorusSound, PassesThroughUntilItKnowsItsBlocks) {
    TPlugDriver plug("VelvetSwirl");
    EXPECT_EQ(RenderInOneCall(plug, TestSound()), TestSound());
}

TEST(ChorusTime, TheEngineHearsTheHostsMetreTempoAndPlace) {
    const TScratchFolder folder;
    const std::filesystem::path file = CopyOfVelvetSwirl(folder, L"chorus_time_probe.dll");
    const std::wstring engine = folder.Path(L"engine_x64.dll");

    TPlugDriver plug(file);
    plug.Prepare(kRate);
    // The second metre has a numerator of 0 and must be ignored, so the engine still hears 6/8.
    for (const TPlugTimeSignature signature : {TPlugTimeSignature{6, 8, 96}, {0, 4, 96}}) {
        plug.Command(TPlugCommand::SetTimeSignature, 0, AsArgument(&signature));
    }
    plug.SetTempo(150);
    plug.Locate(3);

    // Finds the copy that the plug-in has loaded, with the host callback it was given, and adds no
    // reference to it. The plug-in must therefore outlive these calls.
    const auto askTime = FindExport<const VstTimeInfo* (*)(std::int32_t)>(GetModuleHandleW(engine.c_str()), "AskTime");
    const VstTimeInfo& time = *askTime(kVstPpqPosValid | kVstTempoValid | kVstTimeSigValid | kVstClockValid);
    EXPECT_EQ(time.timeSigNumerator, 6);
    EXPECT_EQ(time.timeSigDenominator, 8);
    EXPECT_EQ(time.tempo, 150);
    EXPECT_EQ(time.ppqPos, 3);
    EXPECT_EQ(time.samplePos, 57600) << "1.2 s";
    EXPECT_EQ(time.samplesToNextClock, 9600) << "an eighth note lasts 0.2 s, and the song stands on one's start";
}

TEST(ChorusWithoutEngine, StillOpensSavesAndRestores) {
    const TScratchFolder folder;
    const std::filesystem::path file = CopyOfVelvetSwirl(folder);
    const auto state = TChorusDriver(kCustomSound).SaveState();

    TPlugDriver plug(file);
    plug.Prepare(kRate);
    plug.OpenEditor();
    EXPECT_EQ(plug.EditorSize(), (TSize{747, 217}));
    EXPECT_TRUE(plug.LoadState(state));
    EXPECT_EQ(plug.SaveState(), state);
    // The number in this text comes from the engine, so only the unit is left without one.
    EXPECT_EQ(plug.ValueText(cpTime1), "ms");
    EXPECT_EQ(RenderInOneCall(plug, TestSound()), TestSound());
    EXPECT_EQ(plug.Render(TestSound()), TestSound());
}

TEST(ChorusWithAnotherEngine, AsksItOnlyForTheParametersThatItDeclaresAndKeepsEveryValue) {
    const TScratchFolder folder;
    const std::filesystem::path file = CopyOfVelvetSwirl(folder, L"fixture_plugin.dll");
    // Loaded ahead of the plug-in so that the script is in place when the engine starts. This
    // handle also keeps the script readable after the plug-in has gone.
    const TModuleHandle engine(LoadLibraryW(folder.Path(L"engine_x64.dll").c_str()));
    TFixtureScript& script = *FindExport<TFixtureScript* (*)()>(engine.get(), "FixtureScript")();
    script.NumParams = 3;
    script.Programs = {{"Its own", {0, 0, 0}}};
    {
        TPlugDriver plug(file);
        plug.Prepare(kRate);
        // The state compared below holds 0 for the hiss, while a new plug-in starts at -65 dB.
        plug.SetParam(cpHiss, 0);
        for (const auto& [param, value] : kCustomSound) plug.SetParam(param, value);
        EXPECT_EQ(plug.SaveState(), TChorusDriver(kCustomSound).SaveState());
        EXPECT_EQ(plug.ValueText(cpTime1), "ms");
        TSignal doubled = TestSound();
        for (float& sample : doubled) sample *= 2;
        EXPECT_EQ(plug.Render(TestSound()), doubled) << "the engine's sound";
    }
    // Needed because all_of is true for an empty list.
    EXPECT_FALSE(script.ParametersAsked.empty());
    EXPECT_TRUE(std::ranges::all_of(script.ParametersAsked, [](int index) { return index >= 0 && index < 3; }))
        << testing::PrintToString(script.ParametersAsked);
    const std::vector<float>& heard = script.Programs[0].Values;
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], 1) << "custom";
    EXPECT_EQ(heard[1], 1) << "linked";
    EXPECT_NEAR(heard[2], 149999 / 245759.0, 1e-6) << "at 150000";
}

}  // namespace
