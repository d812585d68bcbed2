/*
 * Draws a scrolling spectrogram from the audio that a monitor collects. For each window that is
 * ready, the scope turns the frames into one level per row, and the palette turns the levels into
 * a column of pixels in a ring bitmap. Painting unrolls the ring in two pieces, the oldest columns
 * first. Setup and BuildPalette must both have run before columns are taken, since these need the
 * analysis settings and the colours.
 */
#include "tonewarp/editor/spectrum_view.h"

#include "base/color_math.h"
#include "dsp/spectrum/window_function.h"

namespace {

constexpr int kChannels = 2;
constexpr int kFFTSize = 1024, kFFTHop = 512;
constexpr int kAnalysisSpan = 16384;
constexpr int kColumnsPerWindow = 3;
/// 33 semitones below 440 Hz.
constexpr double kLowestFrequency = 65.40639132514966;
constexpr double kLogarithmicAxis = 1;

constexpr int kLineOpacity = 220;
/// The gains of the columns fade over this share of the width, at either side.
constexpr int kFadeDivisor = 6;
constexpr double kFadeWindowParameter = 0.25;

/// All in 256ths.
struct TPaletteAnchor {
    int Opacity, Lightness;
    int Saturation;  ///< of the palette's own
};
/// A lightness or saturation of one.
constexpr int kWhole = 256;
// From silence to the loudest level: from fully transparent, through the palette's hues, to opaque
// white, where a lightness of one leaves no hue to see.
constexpr TPaletteAnchor kAnchors[kPaletteAnchorCount] = {
    {0, 0, 0}, {120, 120, kWhole / 2}, {200, 120, kWhole}, {kFullLevel, 160, kWhole}, {kFullLevel, kWhole, 0}};
// 4/256 is under two percent, which leaves a bare tint of the hue.
constexpr int kMonochromeSaturation = 4;
constexpr int kEntriesPerSegment = 64;

/// Premultiplied. The colour value serves as a pixel as it is, which is why hues count from blue.
TPixelColor AnchorPixel(const TPaletteAnchor& anchor, int hue, int saturation) {
    constexpr float unit = 1.0f / kWhole;
    const TColor color = HLSToColor(hue * unit, anchor.Lightness * unit, anchor.Saturation * unit * saturation * unit);
    return ColorScaleAll(Opaque(color), anchor.Opacity);
}

// The window rises over its first half, which is copied to the start and, through the reverse
// iterator, mirrored onto the end. With a count of 600 and a fade of 100, the gains from 100 to
// 499 stay at 1. The fade must not be longer than the count.
std::vector<float> FadingAtBothEnds(int count, int fadeLength) {
    std::vector<float> window(2 * fadeLength), gains(count, 1);
    FillWindowFunction(window.data(), int(window.size()), TWindowType::Hann, kFadeWindowParameter);
    std::copy_n(window.begin(), fadeLength, gains.begin());
    std::copy_n(window.begin(), fadeLength, gains.rbegin());
    return gains;
}

}  // namespace

TSpectrumView::TSpectrumView(TQuickXYZ& pad) : FPad(pad) {
    FScopeSample.SetFormat(kChannels, TSampleFormat::Float32);
    FScope->SetSample(&FScopeSample);
    FScope->PeakLevel = 0;
    FScope->HalfResolution = false;
    FScope->Antialiasing = true;
    FScope->AnalysisSpan = kAnalysisSpan;
    FScope->LineOpacity = kLineOpacity;
    FScope->TiltEnabled = true;
    FScope->DualOutput = false;
    FScope->SetOptions(FScope->Options() | scopePeaksFromLeft);
    LayoutSpectrum();
}

void TSpectrumView::LayoutSpectrum() {
    const int margin = FPad.Metrics().ScaleFloor();
    FSpectrumRect = {0, margin, FPad.Width(), FPad.Height() - 2 * margin};
    FSpectrumBitmap.Allocate(FSpectrumRect.Width(), FSpectrumRect.Height(), 32);
    // Paint draws the whole ring, so columns that have not been written yet must be transparent.
    FSpectrumBitmap.FillRectAlpha(FSpectrumBitmap.GetBounds(), 0);
    FLevels.resize(FSpectrumRect.Height());

    // Columns() is the bitmap's width, so the bitmap has to be allocated by now.
    FScope->ColumnGains = FadingAtBothEnds(Columns(), std::max(Columns() / kFadeDivisor, margin));
    FScope->SetBoundsRect(FPad.BoundsRect().Inflated(-FPad.Metrics().LineThick()));
}

// Each segment starts at its own anchor and stops one step short of the next, so no anchor appears
// twice; the last one is added after the loop. Five anchors give 4 * 64 + 1 = 257 entries.
void TSpectrumView::BuildPalette(const TFace& face, bool colour) {
    const auto anchor = [&](int index) {
        return AnchorPixel(kAnchors[index], face.SpectrumHues[index], colour ? kWhole : kMonochromeSaturation);
    };
    std::vector<TPixelColor>& palette = FScope->Palette;
    palette.clear();
    for (int segment = 0; segment + 1 < kPaletteAnchorCount; ++segment) {
        const TPixelColor from = anchor(segment), to = anchor(segment + 1);
        for (int step = 0; step < kEntriesPerSegment; ++step)
            palette.push_back(ColorBlendAll(to, from, step * kFullLevel / kEntriesPerSegment));
    }
    palette.push_back(anchor(kPaletteAnchorCount - 1));
}

void TSpectrumView::Setup(int sampleRate, int columnFrames, TWAVMonitor& monitor) {
    FScopeSample.SetSampleRate(sampleRate);
    FScope->SetFFTSize(kFFTSize, kFFTHop);
    // The axis ends at half the sample rate, the highest frequency that the signal can hold. The
    // weighting curve below is given this axis, so the order matters.
    SetupAxisScale(FFrequencyAxis, kLowestFrequency, sampleRate / 2.0, kLogarithmicAxis);
    FScope->SetWeightingCurve(int(FLevels.size()), &FFrequencyAxis);

    // Windows start one column apart but span at least three, so neighbours overlap. With 500
    // frames to a column, they start 500 frames apart and cover 1500 or more.
    FHopSize = kColumnsPerWindow * columnFrames;
    monitor.SetCapacity(std::max(FHopSize, FScope->GetFFTLength()));
    monitor.SetBlockSize(columnFrames);
}

void TSpectrumView::TakeColumns(TWAVMonitor& monitor) {
    monitor.Read();
    for (int block = 0; block < monitor.ReadyBlocks(); ++block) {
        FScopeSample.BorrowData(monitor.DisplayBuffer().FramePtr<float>(block * monitor.BlockSize()),
                                monitor.Capacity());
        FScope->AnalyzeSamples(0, monitor.Capacity() - 1, FHopSize, FLevels.data(), int(FLevels.size()));
        AddColumn();
    }
    // The sample has only borrowed the monitor's buffer, so it lets go before the monitor is used
    // again.
    FScopeSample.Detach();
    FPad.InvalidateRect(FSpectrumRect);
}

// The levels start with the lowest frequency, so y climbs from the bottom row. There is one level
// for each row, which brings y to 0 at the last. With 257 palette entries, a level of 0.5 takes
// entry 128, and anything above 1 takes entry 256.
void TSpectrumView::AddColumn() {
    const std::vector<TPixelColor>& palette = FScope->Palette;
    const int loudest = int(palette.size()) - 1;
    int y = FSpectrumBitmap.Height();
    for (const float level : FLevels)
        FSpectrumBitmap.SetPixelRaw32(FSpectrumWriteColumn, --y,
                                      palette[std::clamp(Round(level * loudest), 0, loudest)]);
    FSpectrumWriteColumn = (FSpectrumWriteColumn + 1) % Columns();
}

// With 600 columns and 200 to be written next, columns 200 to 599 go to the left and 0 to 199
// follow at x = 400. When the next column is 0, the second piece is empty.
void TSpectrumView::Paint(TDIB& target) const {
    const int height = FSpectrumBitmap.Height();
    const TRect older{FSpectrumWriteColumn, 0, Columns(), height}, newer{0, 0, FSpectrumWriteColumn, height};
    FSpectrumBitmap.AlphaDrawTo(target, FSpectrumRect.Left, FSpectrumRect.Top, older, kFullLevel);
    FSpectrumBitmap.AlphaDrawTo(target, FSpectrumRect.Left + older.Width(), FSpectrumRect.Top, newer, kFullLevel);
}
