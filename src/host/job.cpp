/*
 * Carries out one run of the program around a single plug-in instance. Making the job loads the
 * sound and opens the temporaries of the wanted results before the plug-in's library is loaded, so
 * a bad path ends the run early. Run then configures the plug-in, lets the user edit it, renders,
 * takes the picture and saves the state, each step starting from what the last one left. The
 * results stay in memory until the end and are committed only if the plug-in has reported no
 * exception.
 */
#include "host/job.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "host/editor_window.h"
#include "host/encoding.h"
#include "host/files.h"
#include "host/loop_player.h"
#include "host/offline_render.h"
#include "host/parameters.h"
#include "host/wave_file.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

/// A sound of at least this many seconds gets a progress line.
constexpr std::size_t kLongSound = 30;
/// Enough for a scrolling display to fill.
constexpr std::chrono::milliseconds kPictureDelay{4000};

TSound LoadSound(const std::filesystem::path& file) {
    if (file.empty()) return DemoSound();
    // This stays outside the try block because its errors already name the file; those of the
    // decoder get the name added.
    const TBytes bytes = ReadWholeFile(file);
    try {
        return DecodeWave(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", Utf8Of(file), error.what()));
    }
}

std::filesystem::path FindPlugin(const std::filesystem::path& name) {
    // A bare "Tonewarp" is looked up among the installed plug-ins, while "Tonewarp.dll" or
    // "plugs/Tonewarp" is taken as a path.
    return name.has_extension() || name.has_parent_path() ? name : InstalledPlugPath(name);
}

void PrintProgress(double share) {
    // The carriage return lets each line overwrite the last, and the full share of 1 ends it with
    // a line break.
    fmt::print(stderr, "\rRendering: {:3}%{}", int(100 * share), share < 1 ? "" : "\n");
    std::fflush(stderr);
}

/// A file that the options may ask for.
struct TResult {
    explicit TResult(const std::filesystem::path& target) {
        if (!target.empty()) File.emplace(target);
    }

    std::optional<TPendingFile> File;
    TBytes Bytes;
};

class TJob {
public:
    explicit TJob(const TOptions& options) : FOptions(options) {
        // The message is only noted here and raised by Run, since an exception thrown through the
        // host's noexcept Dispatch would end the process.
        FHost.OnException = [this](std::wstring_view message, std::wstring_view) { FFailure = Utf8Of(message); };
    }

    void Run() {
        Configure();
        if (FOptions.List) fmt::print("{}\n{}", FPlug.Name(), ListParams(FPlug));
        if (FOptions.Editor) Edit();
        if (FOutput.File) FOutput.Bytes = Render();
        if (FPicture.File) FPicture.Bytes = TakePicture();
        if (FState.File) FState.Bytes = FPlug.SaveState();

        if (FFailure) throw std::runtime_error(fmt::format("{} failed: {}", FPlug.Name(), *FFailure));
        for (TResult* result : {&FOutput, &FPicture, &FState}) {
            if (result->File) result->File->Commit(result->Bytes);
        }
    }

private:
    void Configure() {
        FPlug.Prepare(FSound.SampleRate);
        FPlug.SetTempo(FOptions.Tempo);
        if (!FOptions.LoadState.empty() && !FPlug.LoadState(ReadWholeFile(FOptions.LoadState))) {
            throw std::runtime_error(
                fmt::format("{}: this is not a state of {}", Utf8Of(FOptions.LoadState), FPlug.Name()));
        }
        // Settings come after the state, which would otherwise overwrite them.
        for (const std::string& setting : FOptions.Settings) ApplySetting(FPlug, setting);
    }

    void Edit() {
        auto output = OpenSoundDevice(FSound.SampleRate);
        if (!output) {
            fmt::print(stderr, "There is no sound device, so {} plays unheard.\n", FPlug.Name());
            output = OpenSilentOutput(FSound.SampleRate);
        }
        // The player's destructor joins the audio thread at the end of this scope, so the later
        // steps have the plug-in to themselves.
        const TLoopPlayer player(FPlug, FSound, std::move(output));
        FWindow.RunUntilClosed(FPlug);
    }

    TBytes Render() {
        const bool isLong = FSound.Frames() >= kLongSound * FSound.SampleRate;
        return EncodeWave(RenderOffline(FPlug, FSound, isLong ? PrintProgress : nullptr));
    }

    TBytes TakePicture() {
        const TLoopPlayer player(FPlug, FSound, OpenSilentOutput(FSound.SampleRate));
        const TEditorPicture picture = FWindow.TakePicture(FPlug, kPictureDelay);
        if (picture.Pixels.empty()) throw std::runtime_error(FPlug.Name() + " gives no picture of its editor");
        return picture.ToPng();
    }

    const TOptions& FOptions;
    TSound FSound = LoadSound(FOptions.Input);
    TResult FOutput{FOptions.Output};
    TResult FPicture{FOptions.Picture};
    TResult FState{FOptions.SaveState};
    std::optional<std::string> FFailure;

    // Members are made in this order and destroyed in reverse: the plug-in needs its library, host
    // and window from its creation until it is gone.
    TPlugLibrary FLibrary{FindPlugin(FOptions.Plugin)};
    TPlugHost FHost;
    TEditorWindow FWindow{FHost};
    TPlugInstance FPlug{FLibrary, FHost};
};

}  // namespace

void RunJob(const TOptions& options) { TJob(options).Run(); }
