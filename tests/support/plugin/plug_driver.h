// Drives a shipped plug-in as a host does. Link plugin_test_support, and name the DLL and shared_folder under NEEDS.
#pragma once

#include <optional>

#include "host/plug_instance.h"
#include "support/plugin/recording_host.h"
#include "support/signals.h"
#include "support/ui/host_window.h"

namespace detail {

/// A base class, so that these exist before the instance does.
struct TPlugSurroundings {
    TPlugSurroundings(const std::filesystem::path& file, const std::function<void(TRecordingHost&)>& arrange);

    TPlugLibrary Library;
    TRecordingHost Host;
    std::optional<THostWindow> Window;
};

}  // namespace detail

/// A fresh instance with its `Library` and its recording `Host`. It knows no sample rate until `Prepare`.
class TPlugDriver : public detail::TPlugSurroundings, public TPlugInstance {
public:
    /// `plug` is a product, such as "Tonewarp", or the path of a DLL. `arrange` runs before the instance is made.
    /// Raises when the library does not load or makes no instance.
    explicit TPlugDriver(const std::filesystem::path& plug, const std::function<void(TRecordingHost&)>& arrange = {});

    /// What becomes of interleaved stereo; the latency stays in it.
    TSignal Render(TSignalView stereo);
    /// Feeds both channels, and answers the left one.
    TSignal RenderMono(TSignalView mono) { return ChannelOf(Render(Interleaved(mono, mono)), 0); }
    /// Renders in step with the animation timer, so that the editor's displays see all of it. Takes about as long as
    /// the sound lasts.
    void Play(TSignalView stereo);

    /// Shows the editor in a `Window` of its size, whose corner is at a point of the screen.
    void OpenEditor(TPoint at = {40, 40});
    void CloseEditor();
    /// Where a point of the editor is, for real mouse input.
    TPoint OnScreen(TPoint inEditor) const;
};
