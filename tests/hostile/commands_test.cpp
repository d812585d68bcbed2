// Commands in an order that no host follows, with indexes and values that no plug-in has.
#include <climits>
#include <random>

#include "support/plugin/shipped_plugs.h"

namespace {

constexpr int kRate = 44100;
constexpr int kTurns = 400;
constexpr std::int32_t kUnknownCommands[] = {-1, 6, 10, 99, INT_MAX, INT_MIN};
constexpr int kWildNumbers[] = {-1, INT_MIN, INT_MAX, 1 << 30, -(1 << 30), 0};
/// Rates that no host runs at, and the highest that one may.
constexpr int kWildRates[] = {0, -1, INT_MIN, 768000};
constexpr TParamFlags kAllFlags[] = {pfUpdateValue,  pfGetValue,
                                     pfShowHint,     pfUpdateControl,
                                     pfFromFraction, pfUpdateValue | pfUpdateControl | pfFromFraction | pfShowHint};

// Walks at random through the commands of one instance. Next draws a method from FSteps, and the
// method draws its own arguments. The instance stays as each step leaves it, so a later step meets
// whatever rate, block size or editor the earlier ones set up.
class TAnyOrder {
public:
    explicit TAnyOrder(TPlugDriver& plug) : FPlug(plug) {}

    /// One command, chosen at random, with arguments that are as wild as the binary interface lets them be.
    void Next() {
        const auto step = FSteps[FRandom() % std::size(FSteps)];
        (this->*step)();
    }

private:
    // Half of the indexes are real, so that wild values reach existing parameters too and are not
    // all turned away for their index.
    int WildIndex() { return FRandom() % 2 ? int(FRandom() % FPlug.ParamCount()) : Wild(); }
    int Wild() { return kWildNumbers[FRandom() % std::size(kWildNumbers)]; }

    void Param() { FPlug.Plug().HandleParam(WildIndex(), Wild(), kAllFlags[FRandom() % std::size(kAllFlags)]); }
    void Text() {
        char buffer[kHostTextSize + 1];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const auto section = FRandom() % 2 ? TTextSection::ParamName : TTextSection(Wild());
        FPlug.Plug().GetText(section, WildIndex(), Wild(), buffer);
        // Passes if a terminating zero lies within the size that the host grants, or if the text
        // was left alone, which the '#' at its start shows.
        EXPECT_TRUE(std::find(buffer, buffer + kHostTextSize, '\0') != buffer + kHostTextSize || buffer[0] == '#');
    }
    void Convert() {
        // No number at all, one beyond the range of a double, not a number, a foreign unit, and a
        // thousand digits.
        const std::string texts[] = {"", "-", "1e999", "nan", "12 dB", std::string(1000, '9')};
        FPlug.ConvertText(WildIndex(), texts[FRandom() % std::size(texts)]);
    }
    void Kind() { FPlug.Command(TPlugCommand::GetValueKind, WildIndex()); }
    void Unknown() {
        const std::int32_t id = kUnknownCommands[FRandom() % std::size(kUnknownCommands)];
        // An id that is not known has to be answered by 0, whatever comes with it.
        EXPECT_EQ(FPlug.Command(TPlugCommand(id), Wild(), Wild()), 0) << id;
    }
    void Event() { FPlug.Plug().HandleEvent(TPlugEvent(FRandom() % 3), Wild()); }
    // The rates are ordinary here and the block size is 1 to 4096, so the walk also returns to
    // settings that make sense.
    void Prepare() { FPlug.Prepare(FRandom() % 2 ? kRate : 96000, int(1 + FRandom() % 4096)); }
    void Rate() { FPlug.Command(TPlugCommand::SetSampleRate, 0, kWildRates[FRandom() % std::size(kWildRates)]); }
    void Block() { FPlug.Command(TPlugCommand::SetBlockSize, 0, Wild()); }
    void Activity() { FPlug.Command(TPlugCommand::SetActive, 0, FRandom() % 2); }
    void Playing() { FPlug.SetPlaying(FRandom() % 2); }
    void Jump() { FPlug.Locate(Wild()); }
    void Reset() { FPlug.Reset(); }
    void Signature() {
        const TPlugTimeSignature signature{Wild(), Wild(), Wild()};
        // One time in four there is no signature at all. The others point to a local, which is
        // valid only during the call.
        FPlug.Command(TPlugCommand::SetTimeSignature, 0, FRandom() % 4 ? AsArgument(&signature) : 0);
    }
    void Latencies() { FPlug.Command(TPlugCommand::SetLatencies, Wild(), Wild()); }
    void Menu() { FPlug.Command(TPlugCommand::NavigateMenu, Wild(), Wild()); }
    void Interval() { FPlug.Command(TPlugCommand::SetAnimInterval, 0, Wild()); }
    void SideIO() { FPlug.Command(TPlugCommand::SideIOChanged, 0, Wild()); }
    void ProcessMode() { FPlug.Command(TPlugCommand::SetProcessMode, 0, Wild()); }
    // Opens or closes by the present state, so the steps in between run both with an editor and
    // without one.
    void Editor() { FPlug.Window ? FPlug.CloseEditor() : FPlug.OpenEditor(); }
    void Size() {
        FPlug.Command(TPlugCommand::GetEditorSize, 0, 0);
        FPlug.EditorSize();
    }
    void Snapshot() {
        // There is room for a single pixel, so a picture that ignores MaxSize would be written
        // past the buffer.
        TEditorSnapshot tooSmall{.MaxSize = {1, 1}};
        std::uint8_t pixel[TEditorSnapshot::kBytesPerPixel];
        tooSmall.Pixels = pixel;
        FPlug.Command(TPlugCommand::TakeSnapshot, 0, FRandom() % 2 ? AsArgument(&tooSmall) : 0);
        EXPECT_TRUE(tooSmall.Size.Width * tooSmall.Size.Height <= 1);
    }
    // There is no stream to save to or load from, in either direction.
    void State() { FPlug.Plug().SaveLoadState(nullptr, FRandom() % 2); }
    void Render() {
        // 0 to 2999 frames: an empty block is possible, and so is one longer than the size last
        // announced.
        const int frames = int(FRandom() % 3000);
        TSignal sound = Interleaved(Sawtooth(frames, 220, kRate), Sawtooth(frames, 330, kRate));
        // Input and output are the same buffer, so the plug-in has to cope with rendering in
        // place.
        RenderBlock(FPlug, sound.data(), sound.data(), frames);
        EXPECT_EQ(FirstNonFinite(sound), -1);
    }

    // Render stands here three times among 26 entries, so about 46 of the 400 turns make sound
    // from whatever the other commands left behind.
    static constexpr void (TAnyOrder::*FSteps[])() = {
        &TAnyOrder::Param,   &TAnyOrder::Text,     &TAnyOrder::Convert, &TAnyOrder::Kind,        &TAnyOrder::Unknown,
        &TAnyOrder::Event,   &TAnyOrder::Prepare,  &TAnyOrder::Rate,    &TAnyOrder::Block,       &TAnyOrder::Activity,
        &TAnyOrder::Playing, &TAnyOrder::Jump,     &TAnyOrder::Reset,   &TAnyOrder::Signature,   &TAnyOrder::Latencies,
        &TAnyOrder::Menu,    &TAnyOrder::Interval, &TAnyOrder::SideIO,  &TAnyOrder::ProcessMode, &TAnyOrder::Editor,
        &TAnyOrder::Size,    &TAnyOrder::Snapshot, &TAnyOrder::State,   &TAnyOrder::Render,      &TAnyOrder::Render,
        &TAnyOrder::Render,
    };

    TPlugDriver& FPlug;
    // The seed is fixed, so each run takes the same path and a turn that fails can be repeated.
    std::mt19937 FRandom{3};
};

class AnyCommand : public testing::TestWithParam<const char*> {
protected:
    TPlugDriver Plug{GetParam()};
};

TEST_P(AnyCommand, InAnyOrderAndOutOfRangeLeavesAWorkingInstance) {
    TAnyOrder commands(Plug);
    for (int turn = 0; turn < kTurns; ++turn) {
        SCOPED_TRACE(turn);
        // Stops at the first fatal failure; the trace above names the turn.
        ASSERT_NO_FATAL_FAILURE(commands.Next());
    }
    Plug.CloseEditor();

    Plug.Prepare(kRate);
    Plug.Reset();
    // The walk may have left a parameter at a value that silences the plug-in, so all go to their
    // middle before the sound is judged.
    for (int index = 0; index < Plug.ParamCount(); ++index) Plug.SetParam(index, Plug.ValueAt(index, 0.5));
    const std::vector<std::uint8_t> state = Plug.SaveState();
    EXPECT_TRUE(Plug.LoadState(state));
    // Loading a state and saving again must give the same bytes.
    EXPECT_EQ(Plug.SaveState(), state);
    const TSignal heard = Plug.RenderMono(Sawtooth(kRate, 220, kRate));
    EXPECT_EQ(FirstNonFinite(heard), -1);
    // Only the second half of the one second is measured, so a sound that is slow to come in still
    // passes.
    EXPECT_GT(RmsOf(SecondHalf(heard)), 0.01) << "it still makes a sound";
}

TEST_P(AnyCommand, ABlockLongerThanAnnouncedIsRenderedWhole) {
    Plug.Prepare(kRate, 64);
    // Filled with NaN, so a frame that the plug-in leaves unwritten is found below. The block is
    // 20000 frames long where 64 were announced.
    TSignal sound(2 * 20000, kNaN);
    const TSignal input = Interleaved(Sawtooth(20000, 220, kRate), Sawtooth(20000, 330, kRate));
    RenderBlock(Plug, input.data(), sound.data(), 20000);
    EXPECT_EQ(FirstNonFinite(sound), -1);
}

TEST_P(AnyCommand, AParameterOutOfRangeIsNeitherKeptNorNamed) {
    // ParamCount is the first index past the end, where an off-by-one would show.
    for (const int index : {-1, Plug.ParamCount(), INT_MAX, INT_MIN}) {
        EXPECT_EQ(Plug.ParamValue(index), 0) << index;
        EXPECT_EQ(Plug.ParamName(index), "") << index;
        EXPECT_FALSE(Plug.ConvertText(index, "1")) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, AnyCommand, testing::ValuesIn(kShippedPlugs), PlugName);

}  // namespace
