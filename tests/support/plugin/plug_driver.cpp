/*
 * Runs a plug-in's sound and its editor window on top of the instance and surroundings it
 * inherits. Rendering processes a copy of the input; playing sends slices down the same path, and
 * pumps messages after each so that timers get their turn.
 */
#include "support/plugin/plug_driver.h"

#include "support/ui/pump.h"

detail::TPlugSurroundings::TPlugSurroundings(const std::filesystem::path& file,
                                             const std::function<void(TRecordingHost&)>& arrange)
    : Library(file) {
    if (arrange) arrange(Host);
}

TPlugDriver::TPlugDriver(const std::filesystem::path& plug, const std::function<void(TRecordingHost&)>& arrange)
    : TPlugSurroundings(plug.has_extension() ? plug : InstalledPlugPath(plug), arrange), TPlugInstance(Library, Host) {}

TSignal TPlugDriver::Render(TSignalView stereo) {
    TSignal samples(stereo.begin(), stereo.end());
    Process(samples);
    return samples;
}

void TPlugDriver::Play(TSignalView stereo) {
    constexpr int kSliceMs = 10;
    // Two floats per frame: at 44100 Hz, 441 frames or 882 samples. The rate must be set first, as
    // a slice of 0 would never advance the loop.
    const std::size_t slice = 2 * std::size_t(SampleRate() * kSliceMs / 1000);
    for (std::size_t done = 0; done < stereo.size(); done += slice) {
        Render(stereo.subspan(done, std::min(slice, stereo.size() - done)));
        Sleep(kSliceMs);
        PumpMessages();
    }
}

void TPlugDriver::OpenEditor(TPoint at) {
    if (!Window) Window.emplace();
    ShowEditor(Window->Handle());
    const TSize size = EditorSize();
    SetWindowPos(Window->Handle(), HWND_TOP, at.X, at.Y, size.Width, size.Height, 0);
    PumpMessages();
}

void TPlugDriver::CloseEditor() {
    // The editor is told first, while its parent window still exists.
    ShowEditor(nullptr);
    Window.reset();
    PumpMessages();
}

TPoint TPlugDriver::OnScreen(TPoint inEditor) const {
    POINT point = AsPOINT(inEditor);
    ClientToScreen(Plug().EditorHandle, &point);
    return AsPoint(point);
}
