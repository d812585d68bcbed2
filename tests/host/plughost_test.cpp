// The shipped program, run on the sample plug-in unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <regex>

#include "host/files.h"
#include "host/plug_library.h"
#include "host/wave_file.h"
#include "support/scratch_folder.h"
#include "support/signals.h"

namespace {

namespace fs = std::filesystem;

// The name given is of no account: three steps up drop the file and the two folders around it,
// which leaves the root where plughost.exe, sample_plugin.dll and Shared are looked for.
const fs::path kStage = InstalledPlugPath("Any").parent_path().parent_path().parent_path();

struct TOutcome {
    int ExitCode = 0;
    std::string Text;
};

class PlugHost : public testing::Test {
protected:
    // The body runs once all members below are built, so Input already holds its noise and in.wav
    // is there before a test begins.
    PlugHost() { Folder.Write(L"in.wav", EncodeWave(Input)); }

    /// Runs it in the scratch folder.
    TOutcome Run(const std::wstring& arguments, const fs::path& plugin = kStage / "sample_plugin.dll") const {
        // The command starts with cd and not with a quote, as cmd strips the outer quotes of some
        // commands that begin with one. /d changes the drive too, && keeps the program from
        // running in the wrong folder, and 2>&1 brings its errors into the same pipe.
        const std::wstring command = L"cd /d \"" + Folder.Path() + L"\" && \"" + Program.native() + L"\" \"" +
                                     plugin.native() + L"\" " + arguments + L" 2>&1";
        // Text mode turns each CR LF into one '\n', which the tests compare with and count.
        FILE* pipe = _wpopen(command.c_str(), L"rt");
        TOutcome outcome;
        // The int tells EOF from a byte of 0xFF. Reading to the end before _pclose keeps a
        // talkative program from blocking on a full pipe.
        for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.Text += char(c);
        // _pclose waits for the shell to end and returns its exit status, which is that of the
        // last command it ran.
        outcome.ExitCode = _pclose(pipe);
        return outcome;
    }

    TSound Result(const std::wstring& name) const { return DecodeWave(ReadWholeFile(Folder.Path(name))); }

    TScratchFolder Folder;
    fs::path Program = kStage / "plughost.exe";
    // Samples are interleaved stereo, so 20002 of them are 10001 frames, or 1.25 s; the odd count
    // leaves a partial last block at every even block size.
    TSound Input{.SampleRate = 8000, .Coding = {32, true}, .Samples = WhiteNoise(20002)};
};

TEST_F(PlugHost, RendersInTimeWithTheInputAndRestoresAState) {
    TOutcome outcome = Run(L"--set gain=50 --set \"Gain Pol=inv\" in.wav -o out.wav --save-state half");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Text;
    EXPECT_EQ(outcome.Text, "");
    // Halving and negating change just the exponent and the sign of a normal float, so the output
    // can be compared exactly. As samples are compared by position, a shift in time fails too.
    for (float& sample : Input.Samples) sample *= -0.5f;
    EXPECT_TRUE(Result(L"out.wav").Samples == Input.Samples);

    // No --set is given here, so the halved and inverted sound can come only from the state that
    // the first run saved.
    outcome = Run(L"in.wav --load-state half --list -o again.wav");
    EXPECT_TRUE(Result(L"again.wav").Samples == Input.Samples);
    for (const char* part : {"Sample Plug\n", "0  Gain ", " 50% ", "0% .. 200%", "Normal | Inverted"}) {
        EXPECT_NE(outcome.Text.find(part), std::string::npos) << part << " in " << outcome.Text;
    }
}

TEST_F(PlugHost, SetsTheParametersOfBothProductsAsTheyShowThem) {
    // The last column is a regular expression: " +" spans the padding between columns, and the dot
    // before 7 takes the sign. What counts is the value as the plug-in shows it, so 250ms is
    // expected back as 249.8ms. Settings apply in order: pitch=centered overrides pitch=3.
    const std::tuple<const char*, const wchar_t*, const char*> cases[] = {
        {"Tonewarp", L"-s pitch=+7", "Pitch +.7.00 semitones"},
        {"Tonewarp", L"-s delay=250ms", "249.8ms"},
        {"Tonewarp", L"-s pitch=3 -s pitch=centered", "Pitch +0.00 semitones"},
        {"VelvetSwirl", L"-s mode=custom", "Mode +Custom"},
        {"VelvetSwirl", L"-s mix=25%", "75% Dry/25% Wet"},
        {"VelvetSwirl", L"-s speed=2.5Hz", "2.50Hz"},
        {"VelvetSwirl", L"-s noise=-50", "-50.00dB"},
        {"VelvetSwirl", L"-s tempo=on -s speed=4:0", "Speed +4:0 "},
    };
    for (const auto& [plugin, settings, shown] : cases) {
        // No WAV file is named, and the host then prints its parameter list without being asked
        // for --list. The plug-in goes by its bare name here, not by a path.
        const std::string list = Run(settings, plugin).Text;
        EXPECT_TRUE(std::regex_search(list, std::regex(shown))) << shown << " in " << list;
    }
}

TEST_F(PlugHost, ASyncedDelayFollowsTheTempoItIsGiven) {
    ASSERT_EQ(Run(L"--save-state plain.state", "Tonewarp").ExitCode, 0);
    std::vector<std::uint8_t> state = ReadWholeFile(Folder.Path(L"plain.state"));
    constexpr std::size_t kTempoSyncByte = 60;
    // The offset above holds for this layout only. At another size the byte could belong to
    // another setting, so the test stops here.
    ASSERT_EQ(state.size(), 75u);
    state[kTempoSyncByte] = 1;
    Folder.Write(L"synced.state", state);

    // The delay glides to its length first.
    constexpr int kRate = 44100, kBurstStart = 8 * kRate;
    const TSignal burst = Sawtooth(kRate / 20, 220, kRate);
    // The burst lasts 50 ms from second 8. At tempo 60 its echo is due 4 s later, at second 12, so
    // 13 s leave room for it.
    TSignal left(13 * kRate);
    std::ranges::copy(burst, left.begin() + kBurstStart);
    Folder.Write(L"burst.wav", EncodeWave({.SampleRate = kRate, .Samples = Interleaved(left, left)}));

    for (const int tempo : {60, 120}) {
        const std::wstring arguments =
            L"burst.wav --load-state synced.state --set feedback=70 --set \"delay "
            L"mode=no shift\" -o echo.wav --tempo " +
            std::to_wstring(tempo);
        const TOutcome outcome = Run(arguments, "Tonewarp");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Text;
        const TSignal heard = ChannelOf(Result(L"echo.wav").Samples, 0);
        const auto isLoud = [](float sample) { return std::abs(sample) > 0.03f; };
        // The delay is measured from where the burst is heard, not from where it was written, so a
        // lag common to burst and echo cancels out. The search starts 100 ms early.
        const auto start = std::find_if(heard.begin() + kBurstStart - kRate / 10, heard.end(), isLoud);
        // A quarter of a second skips the 50 ms burst itself and still lies well before the
        // earliest echo, due after 2 s.
        const auto echo = std::find_if(start + kRate / 4, heard.end(), isLoud);
        ASSERT_NE(echo, heard.end()) << tempo;
        // Four beats are expected: 4 * 60 / 60 = 4 s and 4 * 60 / 120 = 2 s, each within 20 ms.
        EXPECT_NEAR(double(echo - start) / kRate, 4.0 * 60 / tempo, 0.02) << tempo;
    }
}

TEST_F(PlugHost, ShowsProgressOnALongFile) {
    // 40 s of stereo at 8000 Hz; resize fills all after the noise with silence. The 1.25 s file of
    // the first test must print nothing at all.
    Input.Samples.resize(2 * 8000 * 40);
    Folder.Write(L"long.wav", EncodeWave(Input));
    EXPECT_TRUE(Run(L"long.wav -o out.wav").Text.ends_with("Rendering: 100%\n"));
}

TEST_F(PlugHost, EachMistakeGivesOneLineAndLeavesNoFile) {
    const std::uint8_t junk[] = {1, 2, 3};
    Folder.Write(L"junk.dll", junk);
    const auto expectRefusal = [&](const TOutcome& outcome, const char* complaint) {
        EXPECT_NE(outcome.ExitCode, 0) << complaint;
        EXPECT_NE(outcome.Text.find(complaint), std::string::npos) << outcome.Text;
        EXPECT_EQ(std::ranges::count(outcome.Text, '\n'), 1) << outcome.Text;
        // The two entries are in.wav and junk.dll. A third would be an output or a state left
        // behind by a run that failed.
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path()), {}), 2) << complaint;
    };
    // "ga" fits several names, while "gain" alone picks the parameter of exactly that name. A
    // number can stand for a name: 1 is the polarity, which has no value 2.
    const std::pair<std::wstring, const char*> mistakes[] = {
        {L"none.wav", "none.wav: there is no such file"},
        {L"junk.dll", "not a WAV file"},
        {L"in.wav --set volume=1", "no parameter \"volume\""},
        {L"in.wav --set ga=1", "more than one"},
        {L"in.wav --set gain", "name=value"},
        {L"in.wav --set gain=loud", "it takes 0% .. 200%"},
        {L"in.wav --set gain=201", "it takes 0% .. 200%"},
        {L"in.wav --set gain=5Hz", "it takes 0% .. 200%"},
        {L"in.wav --set 1=2", "it takes Normal | Inverted"},
        {L"in.wav --tempo 0", "tempo"},
        {L"in.wav --load-state junk.dll", "not a state of Sample Plug"},
        {L"in.wav --save-state nowhere/state", "cannot be written"},
        {L"in.wav --loud", "--help"},
    };
    // Each run also asks for out.wav, so that a file begun before the mistake was noticed would
    // show in the count.
    for (const auto& [arguments, complaint] : mistakes) expectRefusal(Run(arguments + L" -o out.wav"), complaint);
    expectRefusal(Run(L"in.wav -o out.wav", "Nonesuch"), "no such plug-in");
    expectRefusal(Run(L"in.wav -o out.wav", "junk.dll"), "not a 64-bit Windows library");
    expectRefusal(Run(L"in.wav -o out.wav", kStage / "Shared/vecprims_v2_x64.dll"), "not a plug-in");
}

TEST_F(PlugHost, ABrokenInstallationIsRefusedWithoutACrash) {
    // The exchange hands the old path to the copy as its source and leaves Program at the new one,
    // so the runs below start the copy, which has no Shared folder beside it.
    fs::copy_file(std::exchange(Program, Folder.Path(L"plughost.exe")), Folder.Path(L"plughost.exe"));
    EXPECT_NE(Run(L"in.wav").Text.find("Shared folder missing"), std::string::npos);

    // With this library beside the program the shared folder counts as found, and the failure
    // moves on to a later step with another message.
    fs::copy_file(kStage / "Shared/GlyphVault_x64.dll", Folder.Path(L"GlyphVault_x64.dll"));
    EXPECT_NE(Run(L"in.wav").Text.find("could not be created"), std::string::npos) << "it has no vector primitives";
}

TEST_F(PlugHost, ShowsTheEditorUntilItIsClosedAndThenSavesItsPicture) {
    // Run returns only when the program ends, and the program waits for its window to be closed,
    // so it needs a thread of its own.
    auto run = std::async(std::launch::async, [&] { return Run(L"--editor --picture editor.png"); });
    HWND window = nullptr;
    // The wait is also the pause between two looks. It ends the loop if the program quits without
    // a window, so a failed start cannot hang the test.
    while (!IsWindowVisible(window) && run.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        window = FindWindowW(L"PlugHostWindow", L"Sample Plug");
    }
    EXPECT_TRUE(IsWindowVisible(GetWindow(window, GW_CHILD)));
    // A null window would post the message to this thread's own queue, hence the check.
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);

    const TOutcome outcome = run.get();
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Text;
    const auto png = ReadWholeFile(Folder.Path(L"editor.png"));
    // A PNG has 8 bytes of signature and 4 of chunk length before "IHDR"; width and height follow,
    // high byte first: 0x012D is 301 and 0x78 is 120. The length of 12 keeps the zeros in the
    // expected string.
    EXPECT_EQ(std::string(&png.at(12), &png.at(24)), std::string("IHDR\0\0\1\x2D\0\0\0\x78", 12)) << "301 x 120";
}

}  // namespace
