// States that no instance saved: random bytes, good ones cut short, and good ones with bytes changed.
#include <random>

#include "support/plugin/shipped_plugs.h"

namespace {

constexpr int kRandomStates = 150;
constexpr int kMutatedStates = 150;
constexpr std::size_t kLongestRandomState = 300;

class ForeignStates : public testing::TestWithParam<const char*> {
protected:
    ForeignStates() {
        Plug.Prepare(48000);
        // Away from the defaults, so that a state that loads as a new instance's does not pass for this one.
        for (int index = 0; index < Plug.ParamCount(); ++index) Plug.SetParam(index, Plug.ValueAt(index, 0.7));
        Good = Plug.SaveState();
    }

    /// Loads a state, renders a moment, and shows that the good one still restores every byte.
    void LoadAndRecover(const std::vector<std::uint8_t>& state) {
        Plug.LoadState(state);
        ASSERT_EQ(FirstNonFinite(Plug.Render(Tone)), -1);
        EXPECT_TRUE(Plug.LoadState(Good));
        ASSERT_EQ(Plug.SaveState(), Good);
    }

    TPlugDriver Plug{GetParam()};
    std::vector<std::uint8_t> Good;
    const TSignal Tone = Interleaved(Sawtooth(2048, 220, 48000), Sawtooth(2048, 330, 48000));
    std::mt19937 Random{7};
};

TEST_P(ForeignStates, NoneHarmsTheInstanceAndAGoodOneRestoresExactly) {
    ASSERT_FALSE(Good.empty());
    for (std::size_t length = 0; length < Good.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length));
        ASSERT_NO_FATAL_FAILURE(LoadAndRecover({Good.begin(), Good.begin() + std::ptrdiff_t(length)}));
    }
    for (int count = 0; count < kRandomStates; ++count) {
        std::vector<std::uint8_t> state(Random() % kLongestRandomState);
        for (auto& byte : state) byte = std::uint8_t(Random());
        // Most of them start as a good one does, so that they get past the first check.
        if (count % 2) std::copy_n(Good.begin(), std::min(state.size(), sizeof(std::int32_t)), state.begin());
        SCOPED_TRACE("random " + std::to_string(count));
        ASSERT_NO_FATAL_FAILURE(LoadAndRecover(state));
    }
    for (int count = 0; count < kMutatedStates; ++count) {
        std::vector<std::uint8_t> state = Good;
        for (int change = 0; change <= count % 4; ++change) {
            const std::uint8_t wild[] = {0x00, 0xFF, 0x7F, 0x80, std::uint8_t(Random())};
            state[Random() % state.size()] = wild[Random() % std::size(wild)];
        }
        if (count % 5 == 0) state.push_back(std::uint8_t(Random()));
        SCOPED_TRACE("mutated " + std::to_string(count));
        ASSERT_NO_FATAL_FAILURE(LoadAndRecover(state));
    }
}

TEST_P(ForeignStates, ACutStateIsNotTakenForAWholeOne) {
    const std::vector<std::uint8_t> cut(Good.begin(), Good.end() - 1);
    EXPECT_FALSE(Plug.LoadState(cut));
    EXPECT_EQ(Plug.SaveState(), Good) << "a state that ran dry leaves the settings as they were";
}

INSTANTIATE_TEST_SUITE_P(Hostile, ForeignStates, testing::ValuesIn(kShippedPlugs), PlugName);

}  // namespace
