// The release with one of its libraries gone, run by the release's own host in a process of its own.
#include <chrono>
#include <filesystem>

#include "base/file_tools.h"
#include "host/wave_file.h"
#include "platform/core/text.h"
#include "platform/ui/handles.h"
#include "support/plugin/shipped_plugs.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// For the whole run of the host, the time spent on message boxes included.
constexpr DWORD kPatienceMs = 60000;
constexpr DWORD kCleanFailure = 1;
constexpr wchar_t kLogName[] = L"host.log";

// The folder of the running test program, which has to lie beside plughost.exe, Shared and
// Plugins.
fs::path Stage() { return fs::path(GetModulePath(nullptr)).parent_path(); }

/// What the host did, and any message boxes that it showed on the way.
struct TOutcome {
    // A host that never started keeps this value, which is neither success nor kCleanFailure, so
    // it fails both kinds of case.
    DWORD ExitCode = STILL_ACTIVE;
    std::vector<std::wstring> Boxes;
    /// On its standard output and error.
    std::string Said;
};

/// Answers every message box of the process with its default button, and notes its caption.
void AnswerBoxes(DWORD process, std::vector<std::wstring>& boxes) {
    // EnumWindows passes on a single argument, so both values travel in one struct. It returns
    // only after the last window, so a local will do.
    struct TSearch {
        DWORD Process;
        std::vector<std::wstring>& Boxes;
    } search{process, boxes};
    EnumWindows(
        [](HWND window, LPARAM argument) -> BOOL {
            auto& search = *reinterpret_cast<TSearch*>(argument);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t kind[16] = {}, caption[256] = {};
            GetClassNameW(window, kind, int(std::size(kind)));
            // #32770 is the window class of Windows' dialogs, message boxes among them. TRUE goes
            // on to the next window.
            if (owner != search.Process || std::wstring_view(kind) != L"#32770" || !IsWindowVisible(window)) {
                return TRUE;
            }
            GetWindowTextW(window, caption, int(std::size(caption)));
            search.Boxes.emplace_back(caption);
            // Posted and not sent, so a host that hangs cannot hold up this process as well.
            PostMessageW(window, WM_COMMAND, IDOK, 0);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
}

TOutcome RunHost(const fs::path& folder, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + (folder / L"plughost.exe").wstring() + L"\" " + arguments;
    // The log reaches the host only if its handle is inheritable and CreateProcessW is told to
    // pass handles on.
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof(SECURITY_ATTRIBUTES), .bInheritHandle = TRUE};
    // Sharing for reading is needed because the log is read below while this handle is still open.
    const TKernelHandle log = AdoptFile(CreateFileW((folder / kLogName).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                    &inherited, CREATE_ALWAYS, 0, nullptr));
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW), .dwFlags = STARTF_USESTDHANDLES};
    startup.hStdOutput = startup.hStdError = log.get();
    PROCESS_INFORMATION process{};
    TOutcome outcome;
    // CreateProcessW may write to the command line, hence the mutable buffer. The folder is also
    // the working directory, so relative output names end up in it.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        ADD_FAILURE() << "the host did not start: " << GetLastError();
        return outcome;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    // Waits in steps of 100 ms, as a message box left unanswered would keep the host from ending.
    while (WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
        AnswerBoxes(process.dwProcessId, outcome.Boxes);
        if (std::chrono::steady_clock::now() > deadline) {
            // Noted here because the exit code forced below is 1, the same as kCleanFailure, and
            // would pass for an orderly refusal.
            ADD_FAILURE() << "the host hangs";
            TerminateProcess(process.hProcess, EXIT_FAILURE);
            // TerminateProcess may return before the process is gone. After this wait the loop
            // finds it ended and stops.
            WaitForSingleObject(process.hProcess, INFINITE);
        }
    }
    GetExitCodeProcess(process.hProcess, &outcome.ExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const TBytes said = ReadFileBytes((folder / kLogName).wstring());
    outcome.Said.assign(said.begin(), said.end());
    return outcome;
}

struct TMissing {
    const char* Plug;
    fs::path Library;
    bool Renders;  ///< or else it declines, and the host says why
};

void PrintTo(const TMissing& missing, std::ostream* out) { *out << missing.Plug << " without " << missing.Library; }

// Within one file such constants are set up in the order they are written, so these paths stand
// before kMissing, which copies them.
const fs::path kGlyphVault = "Shared/GlyphVault_x64.dll";
const fs::path kVectorPrimitives = "Shared/vecprims_v2_x64.dll";
const fs::path kPitchEngines = "Shared/qndsp_x64.dll";
const fs::path kPictureLoader = "Shared/ffmpeg/x64/qnvideo_x64.dll";
const fs::path kChorusEngine = "Plugins/VelvetSwirl/engine_x64.dll";

// The font cache marks the shared folder, and the editors draw with the vector primitives. The chorus without its
// engine lets the sound through, and both do without pictures.
const TMissing kMissing[] = {
    {"Tonewarp", kGlyphVault, false},          {"Tonewarp", kVectorPrimitives, false},
    {"Tonewarp", kPitchEngines, false},        {"Tonewarp", kPictureLoader, true},
    {"Tonewarp", kChorusEngine, true},         {"VelvetSwirl", kGlyphVault, false},
    {"VelvetSwirl", kVectorPrimitives, false}, {"VelvetSwirl", kPitchEngines, true},
    {"VelvetSwirl", kPictureLoader, true},     {"VelvetSwirl", kChorusEngine, true},
};

class WithoutALibrary : public testing::TestWithParam<TMissing> {
protected:
    WithoutALibrary() {
        // Each case gets a full copy of the release, so the library is taken from the copy and the
        // stage stays whole for the other cases.
        fs::copy_file(Stage() / "plughost.exe", Release / "plughost.exe");
        for (const char* folder : {"Shared", "Plugins"}) {
            fs::copy(Stage() / folder, Release / folder, fs::copy_options::recursive);
        }
        // remove returns false when there was no such file. Unchecked, a misspelt path would test
        // a complete release.
        EXPECT_TRUE(fs::remove(Release / GetParam().Library));
    }

    // Scratch has to be declared before Release, which is built from its path.
    const TScratchFolder Scratch;
    const fs::path Release = Scratch.Path();
};

TEST_P(WithoutALibrary, ThePlugInRendersOrDeclinesAndTheHostEndsCleanly) {
    const fs::path rendered = Release / "rendered.wav";
    const TOutcome outcome = RunHost(Release, ToWide(GetParam().Plug) + L" --output rendered.wav --picture editor.png");
    SCOPED_TRACE(outcome.Said);
    // The boxes were answered only to let the host go on; each one is still a failure.
    for (const std::wstring& box : outcome.Boxes) ADD_FAILURE() << "a message box: " << ToUtf8(box);
    if (!GetParam().Renders) {
        // A crash would end with an exception code instead of 1, which is easier to recognise in
        // hexadecimal.
        EXPECT_EQ(outcome.ExitCode, kCleanFailure) << std::hex << outcome.ExitCode;
        EXPECT_TRUE(outcome.Said.find("missing") != std::string::npos) << "the host is told why";
        EXPECT_FALSE(fs::exists(rendered));
        // The checks below are for a host that renders; a refusal has neither sound nor picture to
        // look at.
        return;
    }
    ASSERT_EQ(outcome.ExitCode, DWORD{EXIT_SUCCESS}) << std::hex << outcome.ExitCode;
    const TSound sound = DecodeWave(ReadFileBytes(rendered.wstring()));
    EXPECT_EQ(FirstNonFinite(sound.Samples), -1);
    EXPECT_GT(RmsOf(sound.Samples), 0.01) << "the sound comes through";
    EXPECT_TRUE(fs::exists(Release / "editor.png"));
}

INSTANTIATE_TEST_SUITE_P(Hostile, WithoutALibrary, testing::ValuesIn(kMissing), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so the stem drops the folder and
    // ".dll", as in Tonewarp_GlyphVault_x64.
    return std::string(info.param.Plug) + "_" + info.param.Library.stem().string();
});

}  // namespace
