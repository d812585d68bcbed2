// The waveform and spectrum scope. The code lies in wav_scope*.cpp, by topic.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/animation/thread_bank_job.h"
#include "controls/scope/custom_scope.h"
#include "dsp/resample/resampler.h"
#include "dsp/spectrum/axis_scale.h"
#include "dsp/spectrum/fft_bank.h"

enum class TScopeDisplayMode { Waveform, Spectrum };

enum TScopeOption : std::uint8_t {
    scopeThreaded = 1 << 0,       ///< a spectrum image is spread over the shared worker threads
    scopePeaksFromLeft = 1 << 1,  ///< peaks are traced from the left edge, wherever the clip begins
};
FLAG_SET(TScopeOptions, TScopeOption);

/// The bins that one point of a spectrum averages. The weights add up to 1.
struct ScopeBinSpan {
    int FirstBin = 0;
    int LastBin = 0;
    int MiddleCount = 0;  ///< whole bins between those two
    float FirstWeight = 0;
    float LastWeight = 0;
    float MiddleWeight = 0;
    float UpperEdge = 0;  ///< in bins
};

/// Shows its sample as a waveform or as a spectrum over time. Without a parent it serves as an analyser alone:
///
///     scope->SetFFTSize(1024, 512);  // after the last change of its bounds
///     scope->SetWeightingCurve(rows, &axis);
///     scope->AnalyzeSamples(0, frames - 1, hop, levels.data(), rows);
///
/// UI thread only. Neither sample nor settings may change while it analyses or draws.
class THQWAVScope : public TCustomWAVScope {
public:
    explicit THQWAVScope(TComponent* owner);

    /// A change of size sets up the transform that the mode needs, or drops it.
    TScopeDisplayMode DisplayMode = TScopeDisplayMode::Waveform;
    /// Scales a waveform's height and a spectrum's power.
    float VerticalGain = 1;

    // The waveform

    bool SplitChannels = false;
    /// Below so many frames a pixel the wave is interpolated; from there on its peaks are drawn.
    float ResampleThreshold = 0;
    /// Takes peaks twice for each column.
    bool HalfResolution = true;
    bool Antialiasing = true;
    bool HalfResolutionAntialiasing = false;
    /// The frames in a block of the peak map, or 0 for no map. Negative allows peaks of whole blocks only.
    int PeakLevel = -96;
    int LineOpacity = kFullLevel;
    /// An envelope with one gain for each column; may be empty.
    std::vector<float> ColumnGains;

    // The spectrum

    /// Lifts it by 3 dB an octave, so that music looks level. Takes effect with the next bin map.
    bool TiltEnabled = false;
    /// Places each bin by the frequency that it really holds, for sharp lines. Takes effect with `SetFFTSize`.
    bool DualOutput = false;
    /// The most frames that the windows of one analysis cover.
    int AnalysisSpan = 1024;
    /// How far level 0 lies below level 1.
    float DecibelRange = 96;
    /// The pixel for each level, from the lowest. Without it the image is brightened towards the line colour.
    std::vector<TPixelColor> Palette;

    TScopeOptions Options() const { return FOptions; }
    void SetOptions(TScopeOptions options);
    /// How many threads may share a spectrum image: 1 unless `scopeThreaded` has found the shared workers.
    int ThreadCount() const { return std::max(FWorkers.SlotCount(), 1); }

    /// The longest transform has twice `size` points and the shortest twice `hop`, which is `size` when 0. A size of 0
    /// turns the analysis off. New sizes drop the bin map.
    void SetFFTSize(int size, int hop);
    int FFTSize() const { return FFFTSize; }
    int Hop() const { return FHop; }
    /// 0 while the analysis is off.
    int GetFFTLength() const { return FBank ? FBank->Level(0).Length() : 0; }

    /// Spreads `count` points along the axis, which it borrows; evenly when that is null.
    void SetWeightingCurve(int count, const TAxisScale* axis);
    /// The positions are rising shares of half the sample rate; null spreads the points evenly.
    void BuildBinMap(int count, const double* positions);
    /// The highest point comes first.
    const std::vector<ScopeBinSpan>& BinMap() const { return FBinMap; }
    /// A weight for each bin's power; empty without tilt.
    const std::vector<float>& TiltTable() const { return FTiltTable; }

    /// Writes `count` levels for the frames first..last, from the lowest frequency: 1 for 0 dB and 0 for `DecibelRange`
    /// below, without limits; all 0 for silence. `step` is how far one analysis lies from the next, or below 1 for the
    /// length of the range. Writes nothing while the analysis is off.
    void AnalyzeSamples(int first, int last, int step, float* out, int count);

    /// `rect` stands for the whole sample. Without frames these draw nothing.
    void DrawWave(TDIB& target, const TRect& rect, TPixelColor color);
    void DrawMarkers(TDIB& target, const TRect& rect) const;

protected:
    void Resize() override;
    void DrawContent() override;

private:
    /// One thread's work space for analysing.
    struct TBuffers {
        std::vector<float> Block;
        float* Points = nullptr;  ///< has room to spill into at both ends
        float* Spectrum = nullptr;
        float* Scratch = nullptr;
        void* BankWork = nullptr;
    };

    /// Where the windows of one analysis lie, in frames from its centre.
    using TWindowOffsets = std::vector<int64_t>;
    enum class TPointOrder { LowestFirst, HighestFirst };

    struct TWavePass;
    class TWaveTrace;
    struct TSpectrumJob;

    int PointCount() const { return int(FBinMap.size()); }
    int BinCount() const { return FBank->Level(0).BinCount(); }
    /// 1 when the analysis span holds fewer than two.
    int MostWindows() const { return std::max(AnalysisSpan / GetFFTLength(), 1); }
    void BuildTiltTable();
    void EnsureWindow(int64_t windowSize, int64_t topSize);
    void GetBuffers(TBuffers& buffers) const;
    static void ReleaseBuffers(TBuffers& buffers) { buffers = {}; }

    /// These answer whether the sample was silent there; if so, what they wrote means nothing.
    bool AnalyzeFrame(int64_t centre, float* spectrum, TBuffers& buffers, TWAVDataView& view) const;
    bool MeasurePoints(int64_t centre, const TWindowOffsets& offsets, TPointOrder order, TBuffers& buffers,
                       TWAVDataView& view) const;
    void ApplyTilt(float* spectrum) const;
    void AverageBins(TBuffers& buffers, TPointOrder order) const;
    void HoldPeaks(TBuffers& buffers, TPointOrder order) const;
    /// In place; 0 dB becomes `topLevel`.
    void PowerToLevels(float* points, int windowCount, float topLevel) const;

    void DrawResampledWave(TDIB& target, const TWavePass& pass);
    void DrawPeakWave(TDIB& target, const TWavePass& pass);

    void DrawSpectrumImage(TDIB& target, const TRect& rect, double framesPerPixel);
    void RunColumnWorker(TThreadBankSlot* slot) { ColumnWorker(int(slot->Index)); }
    void ColumnWorker(int worker) const;
    void DrawSpectrumColumn(int x, int worker) const;

    TScopeOptions FOptions;
    TResampler FResampler;

    int FFFTSize = 0;
    int FHop = 0;
    std::unique_ptr<TFFTBank> FBank;
    const TAxisScale* FAxis = nullptr;
    std::vector<ScopeBinSpan> FBinMap;
    std::vector<float> FTiltTable;
    /// Kept from one analysis to the next, which then allocates nothing, until the transforms change size.
    TBuffers FBuffers;
    TWindowOffsets FOffsets;

    TThreadBankClient FWorkers;
    /// Set while a spectrum image is drawn.
    TSpectrumJob* FSpectrumJob = nullptr;
};
