// The spectrum over time: one analysis for each column of pixels.
#include <atomic>

#include "base/color_math.h"
#include "base/fpu.h"
#include "controls/scope/wav_scope.h"
#include "platform/core/scoped_value.h"

namespace {

constexpr int kLevelsWithoutPalette = 200;
constexpr int kLeastColumnsPerWorker = 2;
/// Less than a half, so that a column of one frame is centred on that frame.
constexpr double kColumnMiddle = 0.49999999999999994;

// Above kFullLevel the blend stays as it is and only the scaling goes on rising, until kMostLift
// holds the factor at INT16_MAX.
TPixelColor Brightened(TPixelColor pixel, TPixelColor lineColor, int level) {
    constexpr int kMostLift = INT16_MAX - kFullLevel;
    return ColorScale(ColorBlend(lineColor, pixel, std::min(level, kFullLevel)),
                      kFullLevel + std::min(level, kMostLift));
}

}  // namespace

/// The workers change only the counter, their own work space and the columns that they have taken.
struct THQWAVScope::TSpectrumJob {
    struct TWorker {
        TBuffers Buffers;
        TWAVDataView View;
    };

    TDIB& Target;
    TRect Rect;
    TRect Visible;
    double FramesPerPixel;
    TWindowOffsets Offsets;
    std::vector<TWorker> Workers;
    std::atomic<int> ColumnsLeft;
};

void THQWAVScope::DrawSpectrumImage(TDIB& target, const TRect& rect, double framesPerPixel) {
    if (PointCount() != rect.Height()) BuildBinMap(rect.Height(), nullptr);
    const TRect visible = rect.Intersect(target.GetClipRect());
    if (!FBank || visible.IsEmpty() || target.BitCount() != 32) return;

    // The windows divide the column evenly and leave its edges free. With 3000 frames a pixel and
    // a limit of two windows, they lie at -500 and 500 from the centre; a single one lies at 0.
    const int windows = std::clamp(Round(3 * framesPerPixel / GetFFTLength() + 0.5), 1, MostWindows());
    TWindowOffsets offsets;
    for (int k = 1; k <= windows; ++k)
        offsets.push_back(Round64(k * framesPerPixel / (windows + 1) - framesPerPixel / 2));
    EnsureWindow(std::max<int64_t>(2 * FFFTSize, Round64(2 * framesPerPixel)), Round64(4 * framesPerPixel));

    // Nine visible columns and eight threads make four workers, so that none is started for a
    // single column.
    const int workers = std::min(ThreadCount(), std::max(visible.Width() / kLeastColumnsPerWorker, 1));
    TSpectrumJob job{
        target,         rect, visible, framesPerPixel, std::move(offsets), std::vector<TSpectrumJob::TWorker>(workers),
        visible.Width()};
    // Done before the workers start, so that each finds its own work space ready and the bank's
    // sizes are read by one thread.
    for (TSpectrumJob::TWorker& worker : job.Workers) GetBuffers(worker.Buffers);

    // Drawing that GDI still holds back has to reach the bitmap before its pixels are read and
    // written directly.
    GdiFlush();
    // The job lives on this stack and the workers reach it through the pointer, so the run below
    // must not return before they have finished.
    const TScopedValue<TSpectrumJob*> running(FSpectrumJob, &job);
    workers == 1 ? ColumnWorker(0) : FWorkers.RunThreadBankJob(workers);
}

void THQWAVScope::ColumnWorker(int worker) const {
    // Every thread is to round alike.
    ResetFpu();
    ApplyMxcsr();
    // The atomic decrement hands out each column once, from right to left: with 100 columns the
    // first taken is 99. Each worker stops at its first negative number.
    for (int column; (column = --FSpectrumJob->ColumnsLeft) >= 0;)
        DrawSpectrumColumn(FSpectrumJob->Visible.Left + column, worker);
}

void THQWAVScope::DrawSpectrumColumn(int x, int worker) const {
    TSpectrumJob& job = *FSpectrumJob;
    auto& [buffers, view] = job.Workers[worker];
    const int topLevel = Palette.empty() ? kLevelsWithoutPalette : int(Palette.size()) - 1;

    const int64_t centre = Round64((x - job.Rect.Left + kColumnMiddle) * job.FramesPerPixel);
    const bool silent = MeasurePoints(centre, job.Offsets, TPointOrder::HighestFirst, buffers, view);
    if (!silent) PowerToLevels(buffers.Points, int(job.Offsets.size()), float(topLevel));

    const TPixelColor lineColor = SwapRedBlue(Opaque(LineColor()));
    for (int y = job.Visible.Top; y < job.Visible.Bottom; ++y) {
        // The points cover the whole rectangle, so rows count from its top and not from the
        // clip's. That needs as many points as the rectangle is high, which DrawSpectrumImage
        // arranges.
        const int level = silent ? 0 : std::max(Round(buffers.Points[y - job.Rect.Top]), 0);
        TPixelColor& pixel = *job.Target.Pixel32(x, y);
        // Without a palette the pixel already there is read back, so the background has to be
        // painted first, and drawing twice would brighten it twice.
        pixel = Palette.empty() ? Brightened(pixel, lineColor, level) : Palette[std::min(level, topLevel)];
    }
}
