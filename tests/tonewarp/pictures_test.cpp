// How the editor looks. The pictures go to out/.
#include "support/scratch_registry.h"
#include "support/ui/ui_test.h"
#include "tonewarp/editor_pixels.h"
#include "tonewarp/tonewarp_driver.h"

namespace {

// Both are compared exactly with single pixels, so a change of an accent in the editor must be
// repeated here.
constexpr TColor kBlue = 0xC8A242, kGreen = 0x50AA6E;

/// A sung phrase: notes with vibrato, each with a breath before it.
TSignal Phrase(double seconds) {
    // The notes are semitones above 165 Hz, so 12 sounds at 330 Hz. The eight last 8 * 0.42 = 3.36
    // seconds and then begin again.
    constexpr double kNotes[] = {0, 4, 7, 12, 9, 7, 2, 5}, kNoteSeconds = 0.42, kTurn = 2 * std::numbers::pi;
    const TSignal noise = WhiteNoise(size_t(seconds * kRate));
    double phase = 0;
    // The phase is carried from one call to the next, so the lambda relies on being called once
    // for each sample, in order.
    return SignalOf(noise.size(), [&](double i) {
        const double time = i / kRate, age = std::fmod(time, kNoteSeconds) / kNoteSeconds;
        // The vibrato deepens with the note's age, from nothing to almost a semitone.
        const double note = kNotes[size_t(time / kNoteSeconds) % std::size(kNotes)] + age * std::sin(kTurn * 6 * time);
        phase += kTurn * 165 * std::exp2(note / 12) / kRate;
        double voice = 0;
        for (int partial = 1; partial <= 24; ++partial) voice += std::sin(partial * phase) / (partial * partial);
        // The half sine is zero at both ends of a note, so the jump to the next pitch makes no
        // click.
        return 0.1 * voice * std::sin(std::numbers::pi * age) + 0.01 * noise[size_t(i)] * std::exp(-12 * age);
    });
}

struct TLook {
    TEffect Effect;
    int PPI;

    std::string Name() const { return (Effect == Voice ? "voice_" : "music_") + std::to_string(PPI); }
};

class TonewarpFace : public testing::TestWithParam<TLook> {};

TEST_P(TonewarpFace, ShowsItsAccentAndALiveSpectrumAtEveryScale) {
    const auto [effect, ppi] = GetParam();
    const auto scaled = [&](int length) { return length * ppi / 96; };
    // The scale enters the phrase's length twice: 1000 at 96 PPI gives 3 seconds, and 500 at 192
    // PPI becomes 2000 and gives 6.
    const int speed = ppi < 144 ? 1000 : 500;
    TScratchRegistry registry;
    registry.Write(kSettingsKey, L"Main PPI", std::to_wstring(ppi));
    MoveMouse({0, 0});

    TTonewarp plug(TState{.Params = {500, -300, 2, 2040, 6000, 300, 30, 20, 192, 35, DelayOff, 26214, 0},
                          .CorrectionKnob = 26214,
                          .TempoSync = effect == Music,
                          .Effect = effect,
                          .DisplaySpeed = speed});
    if (effect == Music) plug.SetParam(DelayMode, DelayNoShift);
    plug.OpenEditor();
    // A larger display has more columns, and each stands for more time.
    const TSignal phrase = Phrase(300 * scaled(scaled(speed)) / 100000.0);
    plug.Play(Interleaved(phrase, phrase));

    const TScreenshot shot(plug.Plug().EditorHandle);
    shot.Save("tonewarp_" + GetParam().Name());
    // Scaling drops fractions, as 747 * 120 / 96 = 933.75 becomes 933, so the width may be off by
    // one. The height of 280 comes out whole at the tested scales.
    EXPECT_NEAR(shot.Width(), scaled(747), 1);
    EXPECT_EQ(shot.Height(), scaled(280));
    for (const int valueLabel : {313, 371, 466, 561, 619, 685})
        EXPECT_EQ(shot.At(scaled(valueLabel), scaled(21)), effect == Voice ? kBlue : kGreen) << valueLabel;
    const TRect pad{scaled(kPad.Left), scaled(kPad.Top), scaled(kPad.Right), scaled(kPad.Bottom)};
    EXPECT_GT(CountPixels(shot, pad, effect == Voice ? IsBlue : IsGreen), 500);
}

TEST(TonewarpLabels, HoldTheirLongestValues) {
    TTonewarp plug;
    plug.SetParam(Pitch, 1200);
    plug.SetParam(Formant, -1200);
    plug.OpenEditor();
    const TScreenshot shot(plug.Plug().EditorHandle);
    shot.Save("tonewarp_at_rest");
    // For 311, ink is counted from 313 up to 351, while columns 312 and 351 must be blue
    // throughout. A text that is too wide would touch one of them.
    for (const int left : {311, 369, 559}) {
        const auto isInk = [](TColor color) { return color != kBlue; };
        EXPECT_GT(CountPixels(shot, {left + 2, 21, left + 40, 34}, isInk), 50) << left;
        for (const int x : {left + 1, left + 40}) EXPECT_EQ(CountPixels(shot, {x, 21, x + 1, 34}, isInk), 0) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(, TonewarpFace,
                         testing::Values(TLook{Voice, 96}, TLook{Music, 96}, TLook{Voice, 120}, TLook{Music, 144},
                                         TLook{Voice, 192}, TLook{Music, 192}),
                         [](const auto& test) { return test.param.Name(); });

}  // namespace
