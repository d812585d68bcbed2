// What one more instance costs, once the first has loaded all that they share.
#include <deque>
#include <vector>

#include "abi/anim_timer.h"
#include "plugins/subjects.h"
#include "support/timing.h"
#include "support/voice.h"

namespace {

constexpr int kFurtherInstances = 16, kBlocksPlayed = 200;
constexpr double kMostMilliseconds = 50;
constexpr double kBytesPerMegabyte = 1e6;

/// The bytes that a heap has committed but keeps free, which a later allocation takes before the heap grows.
double FreeBytesIn(HANDLE heap) {
    double bytes = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        constexpr WORD kNotAFreeBlock = PROCESS_HEAP_ENTRY_BUSY | PROCESS_HEAP_REGION | PROCESS_HEAP_UNCOMMITTED_RANGE;
        if (!(entry.wFlags & kNotAFreeBlock)) bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

/// All that the process has committed, whether it has touched it or not, less what its heaps hold free.
double HeldMegabytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region); address += region.RegionSize) {
        if (region.State == MEM_COMMIT) bytes += double(region.RegionSize);
    }
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    for (const HANDLE heap : heaps) bytes -= FreeBytesIn(heap);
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

    const double megabytesOfFirst = HeldMegabytes();
    TBestTime creation;
    for (int count = 0; count < kFurtherInstances; ++count) {
        creation.Add(SecondsFor([&] { plugs.emplace_back(library, subject); }));
        Use(plugs.back(), frame, voice);
    }
    ReportFigure(fmt::format("{}: created and prepared", subject.Name), 1000 * creation.Seconds, "ms",
                 kMostMilliseconds);
    ReportFigure("  holds, having played and been shown", (HeldMegabytes() - megabytesOfFirst) / kFurtherInstances,
                 "MB", subject.MostMegabytes);
}

}  // namespace

void MeasureInstances(const std::vector<float>& voice) {
    ReportHeading("Each instance after the first");
    for (const TSubject& subject : Subjects()) Measure(subject, voice);
}
