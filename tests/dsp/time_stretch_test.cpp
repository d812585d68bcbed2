// This program stands in for both GlyphVault's loader and the library that it would load.
#include <string>

#include "abi/win32.h"
#include "dsp/resample/resampler.h"
#include "dsp/samples.h"

namespace {

// Plays its input as it is, and notes the calls that it gets.
struct TFakeLibrary final : ITimeStretchShared, IResampleSource {
    void Reserved0() noexcept override { Calls += "? "; }
    void Reserved1() noexcept override { Calls += "? "; }
    void Reserved2() noexcept override { Calls += "? "; }
    void Reserved4() noexcept override { Calls += "? "; }
    void Prepare() noexcept override { Calls += "prepare "; }
    void Configure(int32_t value) noexcept override { Calls += std::to_string(value) + " "; }
    void Release() noexcept override { Calls += "release"; }
    void SetPosition(double position) noexcept override { Position = static_cast<int64_t>(position); }
    double Render(float* const* channels, int32_t count) noexcept override {
        Provider->ProvideInput(Position, count, channels);
        return static_cast<double>(Position += count);
    }

    HMODULE Module = GetModuleHandleW(nullptr);
    bool Refuses = false;
    std::string Calls;
    std::vector<double> Arguments;
    TElastiqueResampleSourceInputProvider* Provider = nullptr;
    int64_t Position = 0;
};

TFakeLibrary* fake = nullptr;

}  // namespace

extern "C" {
__declspec(dllexport) void ElPro_CreateInstance() {}
__declspec(dllexport) void ElProDirect_CreateInstance() {}
__declspec(dllexport) void ElProV3_CreateInstance() {}
__declspec(dllexport) void ElProV3Direct_CreateInstance() {}

__declspec(dllexport) IResampleSource* ElResampleSource_CreateInstance(TElastiqueResampleSourceInputProvider* provider,
                                                                       int32_t channels, float inputRate,
                                                                       float outputRate, int32_t a, float b, int32_t c,
                                                                       int32_t d) {
    fake->Provider = provider;
    fake->Position = 0;
    fake->Arguments = {1.0 * channels, inputRate, outputRate, 1.0 * a, b, 1.0 * c, 1.0 * d};
    return fake;
}

__declspec(dllexport) int32_t LoadSharedElastiqueDll(void** module, void** shared) noexcept {
    *module = fake->Module;
    *shared = static_cast<ITimeStretchShared*>(fake);
    return !fake->Refuses;
}
}

namespace {

struct TimeStretch : testing::Test {
    TimeStretch() {
        fake = &Library;
        SetTimeStretchLoaderModule(GetModuleHandleW(nullptr));
        Player.ExternalMode = 1;
    }
    ~TimeStretch() override { SetTimeStretchLoaderModule(nullptr); }

    TSignal RenderStereo(int count, int expectedAnswer) {
        TSignal output(2 * count, 9);
        EXPECT_EQ(Player.RenderMapped(output.data(), count, true), expectedAnswer);
        return output;
    }

    TFakeLibrary Library;
    TSamplePtr Stereo = MakeSample(kStereo16, {0.5, -0.5, 0.25, -0.25});
    TSamplePtr Mono = MakeSample(kMonoFloat, {1, 2, 3});
    TResampler Player;
};

TEST_F(TimeStretch, CreatesDrivesAndReleasesASource) {
    TAudioRenderer context;
    context.SetSampleRate(48000);
    Player.RenderContext = &context;
    Player.SetSource(*Stereo);
    EXPECT_EQ(Library.Arguments, (std::vector<double>{2, 44100, 48000, 1, 0.1f, 11050, 0}));

    Player.Advance(-1);
    EXPECT_EQ(RenderStereo(4, 4), (TSignal{0, 0, 0.5, -0.5, 0.25, -0.25, 0, 0}));
    EXPECT_EQ(Player.Position(), 3);
    EXPECT_EQ(RenderStereo(1, 0), (TSignal{9, 9}));

    Player.ExternalMode = 0;
    Player.SetSource(*Stereo);
    EXPECT_EQ(Library.Calls, "prepare 16777216 release");
}

TEST_F(TimeStretch, TheSourceIsFedAroundTheLoop) {
    Player.SetSource(*Mono, true, 0, -1, 1, 2);
    EXPECT_EQ(RenderStereo(4, 4), (TSignal{1, 1, 2, 2, 3, 3, 2, 2}));
    EXPECT_EQ(RenderStereo(2, 2), (TSignal{3, 3, 2, 2}));
}

TEST_F(TimeStretch, WithoutTheLibraryNothingIsCalledAndTheResamplerDoesTheWork) {
    const auto expectAbsent = [&] {
        EXPECT_EQ(LoadElastique(), nullptr);
        Player.SetSource(*Mono);
        EXPECT_EQ(RenderStereo(1, 1), (TSignal{1, 1}));
        EXPECT_EQ(Library.Calls, "");
    };
    EXPECT_EQ(LoadElastique(), Library.Module);
    Library.Refuses = true;
    expectAbsent();

    const HMODULE lacksTheExports = GetModuleHandleW(L"kernel32");
    Library.Refuses = false;
    Library.Module = lacksTheExports;
    expectAbsent();
    SetTimeStretchLoaderModule(lacksTheExports);
    expectAbsent();
    SetTimeStretchLoaderModule(nullptr);
    expectAbsent();
}

}  // namespace
