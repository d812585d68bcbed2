// What one more instance costs, once the first has loaded all that they share.
#include <deque>

#include "abi/anim_timer.h"
#include "plugins/subjects.h"
#include "support/timing.h"
#include "support/voice.h"

namespace {

constexpr int kFurtherInstances = 16, kBlocksPlayed = 200;
constexpr double kMostMilliseconds = 50;
constexpr double kBytesPerMegabyte = 1e6;

/// All that the process has committed, whether it has touched it or not.
double CommittedMegabytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region); address += region.RegionSize) {
        if (region.State == MEM_COMMIT) bytes += double(region.RegionSize);
    }
    return bytes / kBytesPerMegabyte;
}

/// Has it take whatever it takes only when needed.
void Use(TRunningPlug& running, const TEditorFrame& frame, const std::vector<float>& voice) {
    running.Plug.ShowEditor(frame.Handle);
    float out[kBlockSamples];
    for (int block = 0; block < kBlocksPlayed; ++block) running.Render(&voice[block * kBlockSamples], out);
    Sleep(2 * kDefaultAnimInterval);
    DispatchWaiting();
    running.Plug.ShowEditor(nullptr);
}

void Measure(const TSubject& subject, const std::vector<float>& voice) {
    const TEditorFrame frame;
    const TPlugLibrary library(InstalledPlugPath(subject.Product));
    std::deque<TRunningPlug> plugs;
    Use(plugs.emplace_back(library, subject), frame, voice);

    const double megabytesOfFirst = CommittedMegabytes();
    TBestTime creation;
    for (int count = 0; count < kFurtherInstances; ++count) {
        creation.Add(SecondsFor([&] { plugs.emplace_back(library, subject); }));
        Use(plugs.back(), frame, voice);
    }
    ReportFigure(fmt::format("{}: created and prepared", subject.Name), 1000 * creation.Seconds, "ms",
                 kMostMilliseconds);
    ReportFigure("  holds, having played and been shown", (CommittedMegabytes() - megabytesOfFirst) / kFurtherInstances,
                 "MB", subject.MostMegabytes);
}

}  // namespace

void MeasureInstances(const std::vector<float>& voice) {
    ReportHeading("Each instance after the first");
    for (const TSubject& subject : Subjects()) Measure(subject, voice);
}
