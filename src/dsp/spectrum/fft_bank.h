// A spectrum analyser of several resolutions: long transforms resolve the low frequencies, short ones follow fast
// changes in the high ones. Once it is set up, several threads may analyse at once, each with its own work space.
#pragma once

#include <memory>
#include <vector>

#include "dsp/spectrum/fft.h"
#include "dsp/spectrum/window_function.h"

/// One level of the bank: a transform with an analysis window. It takes and gives floats in either precision.
class TFFTBankFFT : public TFFT {
public:
    int UsedBins = 0;  ///< How many bins, from the lowest, the bank takes from this level.
    int Hop = 0;       ///< How much later, in samples, the second frame of a frequency estimate starts.

    void ReleaseBuffers() override;

    /// The size is limited to the transform's length; a shorter window is padded with zeros.
    void SetWindow(int size, TWindowType type, double parameter);
    void FreeWindow() { FWindow = std::vector<float>(); }
    /// -1 without a window.
    int WindowSize() const { return FWindow.empty() ? -1 : static_cast<int>(FWindow.size()); }

    int BinCount() const { return Length() / 2 + 1; }

    /// Writes the power of BinCount() bins and, unless `frequencies` is null, the frequency in bins of what each holds.
    /// Needs a window. `work` has room for twice DataSize() and WorkSize().
    void Analyze(const float* source, float* power, float* frequencies, void* work);

private:
    struct TWorkSpace;

    void TransformFrame(const float* source, const TWorkSpace& work);
    void MeasurePhases(const TWorkSpace& work, float* phases) const;
    void EstimateFrequencies(const float* source, float* frequencies, const TWorkSpace& work);

    std::vector<float> FWindow;
    double FWindowNorm = 0;  ///< 1 / (sum of the window)^2
};

class TFFTBank : public TObject {
public:
    /// One level for each order from `order` down to `minOrder`. When one fails the bank is left without levels.
    bool Setup(int order, int minOrder, TFFTPrecision precision, TVecHint hint, TFFTScaling scaling);

    /// Level 0 is the longest: it decides how many samples are read and how many bins are written.
    int LevelCount() const { return static_cast<int>(FLevels.size()); }
    const TFFTBankFFT& Level(int index) const { return *FLevels[index]; }

    /// Gives level 0 a window of `size` and each further level half the last. Does nothing when level 0 has that size,
    /// so a change of type needs FreeWindows first.
    void SetWindow(int size, TWindowType type, double parameter);
    void FreeWindows();

    /// The shortest level that takes part.
    int TopLevel() const { return FTopLevel; }
    /// Stops at the first level whose window is no longer than `size`.
    void SelectTopLevel(int size);

    /// Lets every level supply all its bins.
    void ResetBinCounts();
    /// Tells the bank that from bin `maxBins` of level 0 on, `ratio` bins are shown as one: levels that are finer than
    /// is useful there leave those bins to the shorter ones. A level keeps the first limit that it is given.
    void LimitBins(int maxBins, float ratio);

    /// Whether Analyze writes the bins' frequencies behind their powers; it then reads Level(0).Hop samples more.
    bool DualOutput() const { return FDualOutput; }
    void SetDualOutput(bool on);

    /// In bytes.
    int WorkBufferSize() const;

    /// Writes the power spectrum of the samples under level 0's window. Answers true, with a spectrum of zeros and no
    /// frequencies, when they are silent or there is no window.
    bool Analyze(const float* source, float* destination, void* work) const;

private:
    std::vector<std::unique_ptr<TFFTBankFFT>> FLevels;
    int FTopLevel = 0;
    bool FDualOutput = false;
};
