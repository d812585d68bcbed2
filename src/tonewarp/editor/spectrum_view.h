#pragma once

#include <vector>

#include "controls/pad/xyz_pad.h"
#include "controls/scope/wav_scope.h"
#include "plugin/wav_monitor.h"
#include "tonewarp/editor/theme.h"

/// The spectrum that scrolls behind the pad's cursor: low frequencies at the bottom, the present at the right. Its
/// image is a ring of columns, one for each window that the monitor delivers. UI thread only.
class TSpectrumView {
public:
    /// Covers the pad, which has its final size and stays for as long as this is used.
    explicit TSpectrumView(TQuickXYZ& pad);

    int Columns() const { return FSpectrumBitmap.Width(); }

    /// For the columns to come; those that are there keep their colours.
    void BuildPalette(const TFace& face, bool colour);
    /// Fits the analysis and the monitor, which forgets its frames, to one column for every `columnFrames`.
    void Setup(int sampleRate, int columnFrames, TWAVMonitor& monitor);
    /// Adds a column for each window that the monitor has ready.
    void TakeColumns(TWAVMonitor& monitor);

    /// Blends it into the pad's image.
    void Paint(TDIB& target) const;

private:
    void LayoutSpectrum();
    void AddColumn();

    TQuickXYZ& FPad;
    /// In the pad's coordinates.
    TRect FSpectrumRect;
    TDIB FSpectrumBitmap;
    /// The oldest column, which is written next.
    int FSpectrumWriteColumn = 0;

    /// Shows the scope one window of the monitor's frames at a time.
    TWAVSample FScopeSample;
    TAxisScale FFrequencyAxis;
    TOwned<THQWAVScope> FScope = CreateOwned<THQWAVScope>();
    int FHopSize = 0;
    /// One for each row, from the lowest.
    std::vector<float> FLevels;
};
