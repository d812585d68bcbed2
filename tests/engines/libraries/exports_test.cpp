// The engines as they ship: loaded from their DLLs and driven through their binary interfaces.
#include <gtest/gtest.h>

#include <filesystem>

#include "abi/pitch_engine.h"
#include "abi/vst2.h"
#include "abi/win32.h"
#include "support/signals.h"

namespace {

HMODULE LoadStaged(const wchar_t* relativePath) {
    wchar_t program[MAX_PATH];
    // Starts from the folder of the test program, so the working directory doesn't matter.
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return LoadLibraryW((std::filesystem::path(program).parent_path() / relativePath).c_str());
}

template <class TRate, class TParam>
double PitchAFifthAbove220(IPitchEngine<TRate, TParam>* engine) {
    // Init comes first and Destroy last, after which the engine must not be used again. Seven
    // semitones above 220 Hz is 329.6 Hz, and measuring the second half skips the start, where
    // latency and the first grains still show.
    engine->Init(44100);
    engine->SetParameter(TParam::Pitch, 7);
    engine->SetParameter(TParam::Mix, 1);
    // Compiles for the parameter set that has a grain length and vanishes for the other, so one
    // template serves both interfaces.
    if constexpr (requires { TParam::GrainLength; }) engine->SetParameter(TParam::GrainLength, 45.5f);
    TSignal signal = Sawtooth(44100, 220, 44100);
    engine->Process(int(signal.size()), 1, signal.data(), signal.data());
    engine->Destroy();
    return PitchOf(SecondHalf(signal), 44100);
}

TEST(EngineLibraries, BothPitchEnginesShift) {
    const HMODULE library = LoadStaged(L"Shared\\qndsp_x64.dll");
    const auto granular = FindExport<TGeneralTonewarpFactory>(library, "GeneralTonewarp_CreateInstance");
    const auto psola = FindExport<TPSOLAFactory>(library, "PSOLA_CreateInstance");
    // Stops here if a name is missing, as the factories are called through these pointers next.
    ASSERT_TRUE(granular && psola);
    EXPECT_NEAR(PitchAFifthAbove220(granular()), 330, 3.3);
    EXPECT_NEAR(PitchAFifthAbove220(psola()), 330, 3.3);
    // Comes after both engines are destroyed, because their code lives in this library.
    FreeLibrary(library);
}

TEST(EngineLibraries, TheChorusAnswersToBothNames) {
    const HMODULE library = LoadStaged(L"Plugins\\VelvetSwirl\\engine_x64.dll");
    const auto entry = FindExport<TVstEntry>(library, "VSTPluginMain");
    ASSERT_TRUE(entry);
    // Both export names have to lead to the same function.
    EXPECT_EQ(entry, FindExport<TVstEntry>(library, "main"));

    // Gives the version, without which no effect is created, and 0 for everything else, so the
    // chorus runs without song information.
    AEffect* effect = entry([](AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) -> intptr_t {
        return opcode == audioMasterVersion ? kVstVersion : 0;
    });
    ASSERT_TRUE(effect);
    const TSignal input = WhiteNoise(22050);
    TSignal left = input, right = input;
    float* channels[] = {left.data(), right.data()};
    effect->processReplacing(effect, channels, channels, int(input.size()));
    EXPECT_NEAR(Decibels(RmsOf(SecondHalf(left)) / RmsOf(input)), -2, 1);
    // Both sides get the same input, so a large difference shows that the LFO is offset between
    // them.
    EXPECT_GT(ErrorDecibels(left, right), -10);
    // Must come before FreeLibrary, since closing runs code inside the library.
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
    FreeLibrary(library);
}

}  // namespace
