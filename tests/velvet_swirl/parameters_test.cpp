// Parameters, their texts and the saved state, through the shipped library.
#include <cstring>

#include "chorus_driver.h"
#include "platform/core/text.h"
#include "support/ui/screenshot.h"
#include "velvet_swirl/engine_host.h"
#include "velvet_swirl/lfo_speed.h"

namespace {

// Copies the numbers as they lie in memory, so on x64 the lowest byte comes first.
std::vector<std::uint8_t> BytesOf(const std::vector<std::int32_t>& numbers) {
    std::vector<std::uint8_t> bytes(numbers.size() * sizeof(std::int32_t));
    std::memcpy(bytes.data(), numbers.data(), bytes.size());
    return bytes;
}

/// The length of a synced cycle as the engine shows it, in 48ths of a sixteenth.
int TicksAt(TPlugDriver& plug, int speed) {
    // The text has the form sixteenths:ticks, and stoi stops at the colon, so "2:24" would give 2
    // * 48 + 24 = 120. The plug-in keeps the new speed afterwards.
    plug.SetParam(cpSpeed, speed);
    const std::string text = plug.ValueText(cpSpeed);
    return std::stoi(text) * 48 + std::stoi(text.substr(text.find(':') + 1));
}

TEST(ChorusParameters, StartWithTheseNamesAndTexts) {
    const std::pair<const char*, const char*> kExpected[] = {
        {"^^(shift-click for I + II) ^Mode", "Chorus 1"},
        {"Link Chorus I+II", "Off"},
        {"Speed", "0.40Hz"},
        {"LFO type", "Triangle"},
        {"LR Phase", "180.0°"},
        {"Time 1", "0.30ms"},
        {"Time 2", "5.10ms"},
        {"Mix", "50% Dry/50% Wet"},
        {"Mono input", "Off"},
        {"Invert wet", "Off"},
        {"Feedback", "0.0%"},
        {"High pass", "50.00Hz"},
        {"Gain", "0.00dB"},
        {"Noise", "-65.00dB"},
        {"Noise gate", "Off"},
        {"Tempo sync", "Off"},
        {"Start phase", "0.0°"},
    };
    const TPlugDriver plug("VelvetSwirl");
    EXPECT_EQ(plug.Name(), "Velvet Swirl");
    ASSERT_EQ(plug.ParamCount(), int(std::size(kExpected)));
    // The index moves on in the second check only, so name and text belong to the same parameter.
    // The count asserted above keeps it in range.
    for (int param = 0; const auto& [name, text] : kExpected) {
        EXPECT_EQ(plug.ParamName(param), std::string("^b^a") + name);
        EXPECT_EQ(plug.ValueText(param++), text);
    }
    EXPECT_EQ(plug.Host.Requests.back(), (TRecordingHost::TRequest{THostRequest::InstanceReady, 0, 1}));
    EXPECT_TRUE(plug.Host.ParamChanges.empty());

    // The index is one past the last parameter. The buffer starts filled, so an empty result
    // proves that the call wrote the terminating zero.
    char buffer[kHostTextSize] = "stale";
    plug.Plug().GetText(TTextSection::ValueText, kChorusParamCount, 0, buffer);
    EXPECT_STREQ(buffer, "");
}

// The stored value and its effect are separate: 9000 is saved as it came, while the text shows the
// upper end of the range.
TEST(ChorusParameters, AValueOutOfRangeIsKeptButSoundsAsTheEnd) {
    TChorusDriver plug({{cpGain, 9000}});
    EXPECT_EQ(plug.ParamValue(cpGain), 9000);
    EXPECT_EQ(plug.ValueText(cpGain), "12.00dB");
}

TEST(ChorusSpeed, NoteLengthsAndPausesAreWhatTheEngineMakesOfThem) {
    TChorusDriver plug({{cpSync, 1}, {cpSpeed, 210924}});
    EXPECT_EQ(plug.ValueText(cpSpeed), "1:0");

    for (const auto& [name, caption, speed] : kNoteLengths) {
        const std::wstring text = caption;
        // A whole note is 16 sixteenths of 48 ticks, 768 in all. The number after the caption's
        // first two characters divides it: 8 gives 96 ticks, dotted 144, triplet 64.
        const int plain = 768 / std::stoi(text.substr(2));
        const int ticks = text.ends_with(L"dotted")    ? plain * 3 / 2
                          : text.ends_with(L"triplet") ? plain * 2 / 3
                                                       : plain;
        EXPECT_EQ(TicksAt(plug, speed), ticks) << ToUtf8(text);
    }
    // The pauses must be listed from the longest cycle to the shortest, each half of the one
    // before: 64 sixteenths, then 32, then 16.
    for (int sixteenths = 64; const int pause : kSyncedSpeedPauses) {
        EXPECT_EQ(TicksAt(plug, pause), sixteenths * 48);
        sixteenths /= 2;
    }
}

// Starts at the slowest speed, where a notch down changes nothing. Each notch up then shortens the
// cycle by one sixteenth, from 127 down to 1, and a further one lands on the maximum, 245760. A
// notch down from there leads back to one sixteenth.
TEST(ChorusSpeed, TheWheelWalksInSixteenthsAndStopsAtBothEnds) {
    TChorusDriver plug({{cpSync, 1}});
    int speed = 1;
    EXPECT_EQ(SpeedAfterWheelNotch(speed, false), 1);
    for (int sixteenths = 127; sixteenths > 0; --sixteenths) {
        speed = SpeedAfterWheelNotch(speed, true);
        ASSERT_EQ(TicksAt(plug, speed), sixteenths * 48);
    }
    for (const int nearTheTop : {speed, 230000, 245760}) EXPECT_EQ(SpeedAfterWheelNotch(nearTheTop, true), 245760);
    EXPECT_EQ(TicksAt(plug, SpeedAfterWheelNotch(245760, false)), 48);
}

// The first number is the version, and the others follow in the order of the parameters: 18
// numbers of 4 bytes, 72 bytes in all.
TEST(ChorusState, IsAVersionAndSeventeenValues) {
    EXPECT_EQ(TChorusDriver(kCustomSound).SaveState(),
              BytesOf({1, 2, 1, 150000, 1, 1200, 900, 4800, 4000, 1, 1, 2400, 500, 1500, 0, 1, 1, 700}));
}

TEST(ChorusState, RestoresSoundAndControls) {
    TChorusDriver saved(kCustomSound), restored;
    ASSERT_TRUE(restored.LoadState(saved.SaveState()));
    restored.Prepare(kRate);
    // Loading a state must not be reported to the host as if the user had moved the controls.
    EXPECT_TRUE(restored.Host.ParamChanges.empty());
    EXPECT_EQ(restored.Render(TestSound()), saved.Render(TestSound()));

    TChorusDriver untouched;
    const auto pictureOf = [](TChorusDriver& plug) {
        plug.OpenEditor({900, 900});
        const TScreenshot shot(plug.Plug().EditorHandle);
        plug.CloseEditor();
        return shot;
    };
    EXPECT_TRUE(pictureOf(restored) == pictureOf(saved));
    // Shows that the comparison above can fail: a plug-in with other values gives another picture.
    EXPECT_FALSE(pictureOf(restored) == pictureOf(untouched));
}

TEST(ChorusState, ANewerOrCutOneChangesNothingAndAnOlderOneLoads) {
    TChorusDriver plug;
    const auto before = plug.SaveState();
    auto state = TChorusDriver(kCustomSound).SaveState();

    // The whole state has 72 bytes. These cuts end inside the version, right after it, after nine
    // values, and one byte short of the end.
    for (const std::size_t size : {0, 3, 4, 40, 71}) plug.LoadState(std::span(state).first(size));
    // This is the lowest byte of the version, so the state now claims version 2, then version 0
    // further down.
    state[0] = 2;
    plug.LoadState(state);
    EXPECT_EQ(plug.SaveState(), before);

    state[0] = 0;
    plug.LoadState(state);
    EXPECT_EQ(plug.ValueText(cpMode), "Custom");
}

TEST(EngineHost, AnswersWhatIsAskedInTheHostsTime) {
    TPlugHost host;
    // Three quarter notes at the song's 120 beats a minute. The tempo of 100 set on the engine
    // host below does not move this position, which stays at 1.5 s * 48000 = 72000 samples.
    host.Song.Locate(3);  // 1.5 s
    TEngineHost engineHost({host, host.Tag()}, {.SampleRate = kRate, .Tempo = 140});
    engineHost.Tempo = 100;
    engineHost.TimeSigDenominator = 8;
    EXPECT_EQ(engineHost.SongPosition = engineHost.GetSongPosition(), 72000);

    // What is not requested stays untouched: without a flag only the sample position is filled in,
    // and the musical position remains 0 until trClock asks for it.
    THostTimeInfo info;
    engineHost.GetTimeInfo({}, info);
    EXPECT_EQ(info.SongPosition, 72000);
    EXPECT_EQ(info.PpqPosition, 0);
    engineHost.GetTimeInfo(trClock, info);
    EXPECT_EQ(info.PpqPosition, 3);
    EXPECT_EQ(info.SamplesPerClock, 14400) << "an eighth note lasts 0.3 s";
}

}  // namespace
