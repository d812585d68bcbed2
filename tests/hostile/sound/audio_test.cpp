// Any rate a host may run at, any block it may hand over, and sound that no microphone makes.
#include <random>

#include "support/plugin/shipped_plugs.h"

namespace {

constexpr int kRates[] = {8000, 11025, 22050, 44100, 48000, 96000, 192000, 384000, 768000};
constexpr int kLargestBlock = 16384;
constexpr int kBlocks[] = {0, 1, 17, 2027, kLargestBlock};
constexpr int kRandomBlocks = 24;
/// How long the output may stay poisoned after the input was, beyond the latency.
constexpr double kRecoverySeconds = 1;

struct TRun {
    const char* Plug;
    int Rate;
};

void PrintTo(const TRun& run, std::ostream* out) { *out << run.Plug << " at " << run.Rate << " Hz"; }

std::vector<TRun> AllRuns() {
    std::vector<TRun> runs;
    for (const char* plug : kShippedPlugs) {
        for (const int rate : kRates) runs.push_back({plug, rate});
    }
    return runs;
}

class AnyRateAndBlock : public testing::TestWithParam<TRun> {
protected:
    AnyRateAndBlock() { Plug.Prepare(GetParam().Rate, kLargestBlock); }

    /// Renders the next frames of `Sound`, in place or from a copy, into output that starts out as NaN. Answers what
    /// came out.
    TSignal RenderNext(int frames, bool inPlace) {
        TSignal input(2 * std::size_t(frames));
        for (float& sample : input) sample = Sound[FPosition++ % Sound.size()];
        TSignal output(input.size(), kNaN);
        if (inPlace) output = input;
        const TSignal original = input;
        RenderBlock(Plug, inPlace ? output.data() : input.data(), output.data(), frames);
        if (!inPlace) {
            EXPECT_TRUE(input == original) << "the source was written";
        }
        return output;
    }

    TPlugDriver Plug{GetParam().Plug};
    /// A tone, then silence of the smallest numbers that a float holds.
    TSignal Sound = [] {
        TSignal sound = Interleaved(Sawtooth(GetParam().Rate / 4, 220, GetParam().Rate),
                                    SineWave(GetParam().Rate / 4, 330, GetParam().Rate));
        sound.resize(2 * sound.size(), kDenormal);
        for (std::size_t index = sound.size() / 2 + 1; index < sound.size(); index += 2) sound[index] = -kDenormal;
        return sound;
    }();

private:
    std::size_t FPosition = 0;
};

TEST_P(AnyRateAndBlock, WritesEveryFrameOfEveryBlockInPlaceOrNot) {
    std::mt19937 random(GetParam().Rate);
    std::vector<int> blocks(std::begin(kBlocks), std::end(kBlocks));
    for (int count = 0; count < kRandomBlocks; ++count) blocks.push_back(int(random() % kLargestBlock));
    for (std::size_t turn = 0; turn < blocks.size(); ++turn) {
        const bool inPlace = turn % 2;
        const TSignal output = RenderNext(blocks[turn], inPlace);
        ASSERT_EQ(FirstNonFinite(output), -1) << blocks[turn] << " frames, in place: " << inPlace;
    }
}

TEST_P(AnyRateAndBlock, NothingIsWrittenForAnEmptyBlock) {
    float sentinel[2] = {kNaN, kNaN};
    const float source[2] = {0.5f, 0.5f};
    RenderBlock(Plug, source, sentinel, 0);
    EXPECT_TRUE(std::isnan(sentinel[0]) && std::isnan(sentinel[1]));
}

TEST_P(AnyRateAndBlock, RecoversFromInputThatIsNotFinite) {
    const int rate = GetParam().Rate;
    RenderNext(rate / 10, true);
    for (const float poison : {kNaN, kInfinity, -kInfinity}) {
        TSignal poisoned(2 * 64, poison);
        RenderBlock(Plug, poisoned.data(), poisoned.data(), 64);
        for (const bool inPlace : {false, true}) RenderNext(TPlugInstance::kDefaultBlockSize, inPlace);
    }
    const int block = std::max(1, rate / 100);
    const int blocksToRecover = int((kRecoverySeconds * rate + Plug.Latency()) / block) + 1;
    for (int count = 0; count < blocksToRecover; ++count) RenderNext(block, count % 2);
    // From here on it must stay clean.
    for (int count = 0; count < 20; ++count) {
        const TSignal output = RenderNext(block, count % 2);
        ASSERT_EQ(FirstNonFinite(output), -1) << count;
        ASSERT_LT(std::ranges::max(output, {}, [](float sample) { return std::abs(sample); }), 100.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, AnyRateAndBlock, testing::ValuesIn(AllRuns()), [](const auto& info) {
    return std::string(info.param.Plug) + "_" + std::to_string(info.param.Rate);
});

}  // namespace
