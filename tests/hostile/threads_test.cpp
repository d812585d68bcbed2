// The host's UI thread changes everything that it may while its audio thread renders.
#include <atomic>
#include <random>
#include <thread>

#include "support/plugin/shipped_plugs.h"
#include "support/ui/pump.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 256;
constexpr int kActions = 400;
/// Where Tonewarp's state keeps the type of effect, which selects its engine.
constexpr std::size_t kTonewarpEffectOffset = 61;

/// Renders on a thread of its own until it ends, and notes every block with a sample that is not finite.
class TAudioThread {
public:
    explicit TAudioThread(TPlugDriver& plug)
        : FThread([this, &plug](std::stop_token stop) {
              const TSignal tone = Interleaved(Sawtooth(kBlock, 110, kRate), SineWave(kBlock, 440, kRate));
              TSignal block(tone.size());
              while (!stop.stop_requested()) {
                  RenderBlock(plug, tone.data(), block.data(), kBlock);
                  if (FirstNonFinite(block) >= 0) ++FPoisonedBlocks;
                  ++FBlocks;
              }
          }) {}

    int Blocks() const { return FBlocks; }
    int PoisonedBlocks() const { return FPoisonedBlocks; }

private:
    std::atomic<int> FBlocks = 0;
    std::atomic<int> FPoisonedBlocks = 0;
    std::jthread FThread;
};

class WhileRendering : public testing::TestWithParam<const char*> {
protected:
    WhileRendering() { Plug.Prepare(kRate, kBlock); }

    /// The same state with the other engine selected, where the plug-in has more than one.
    std::vector<std::uint8_t> WithOtherEngine(std::vector<std::uint8_t> state) const {
        if (std::string_view(GetParam()) == "Tonewarp" && state.size() > kTonewarpEffectOffset) {
            state[kTonewarpEffectOffset] ^= 1;
        }
        return state;
    }

    TPlugDriver Plug{GetParam()};
    std::mt19937 Random{11};
};

TEST_P(WhileRendering, EveryChangeFromTheUserInterfaceKeepsTheSoundClean) {
    const std::vector<std::uint8_t> initial = Plug.SaveState();
    for (int index = 0; index < Plug.ParamCount(); ++index) Plug.SetParam(index, Plug.ValueAt(index, 0.3));
    const std::vector<std::uint8_t> other = WithOtherEngine(Plug.SaveState());
    const std::vector<std::uint8_t> states[] = {initial, other, WithOtherEngine(initial)};

    {
        const TAudioThread audio(Plug);
        const auto actions = std::to_array<std::function<void()>>({
            [&] {
                const int index = int(Random() % Plug.ParamCount());
                Plug.SetParam(index, Plug.ValueAt(index, double(Random() % 1001) / 1000));
            },
            [&] { Plug.Reset(); },
            [&] { Plug.LoadState(states[Random() % std::size(states)]); },
            [&] { Plug.Window ? Plug.CloseEditor() : Plug.OpenEditor(); },
            [&] { Plug.Prepare(Random() % 2 ? kRate : 2 * kRate, kBlock); },
            [&] { Plug.SetTempo(60 + Random() % 120); },
            [&] { PumpMessages(); },
        });
        for (int action = 0; action < kActions; ++action) actions[Random() % actions.size()]();
        ASSERT_TRUE(PumpUntil([&] { return audio.Blocks() > kActions; }));
        EXPECT_EQ(audio.PoisonedBlocks(), 0);
    }
    Plug.CloseEditor();
    EXPECT_TRUE(Plug.LoadState(states[1]));
    EXPECT_EQ(Plug.SaveState(), states[1]);
}

INSTANTIATE_TEST_SUITE_P(Hostile, WhileRendering, testing::ValuesIn(kShippedPlugs), PlugName);

}  // namespace
