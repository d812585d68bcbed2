#include "dsp/spectrum/fft_bank.h"

#include <algorithm>
#include <functional>
#include <numbers>

#include "base/vector_primitives.h"
#include "dsp/kernels/conversion.h"
#include "dsp/kernels/levels.h"
#include "dsp/kernels/mixing.h"
#include "numeric/rounding.h"

namespace {

constexpr float kSilenceThreshold = 1e-6f;
// A level that puts more bins than this on one point of the display is finer than is useful.
constexpr float kMostUsefulBinsPerPoint = 3.5f;

// The bins between the first and the last, which are real.
const TComplex32* ComplexBins(const float* packed) { return reinterpret_cast<const TComplex32*>(packed + 1); }

// The low bins stay the level's own, up to twice what the shorter level saw; the high bins are the shorter level's.
void MergeShorterLevel(const TFFTBankFFT& level, float* shorter, float* power) {
    const int own = std::clamp(level.UsedBins, 0, level.BinCount());
    ScaleBlock(shorter, shorter, own, 2);
    MinInPlace(shorter, power, own);
    std::copy(shorter + own, shorter + level.BinCount(), power + own);
}

void SpreadToTwiceTheBins(const float* power, int binCount, float* spread) {
    std::copy_n(power, binCount, spread);
    MonoToStereoInPlace(spread + 1, binCount - 1);
}

}  // namespace

struct TFFTBankFFT::TWorkSpace {
    float* Spectrum;
    float* Frame;
    void* Transform;
};

void TFFTBankFFT::ReleaseBuffers() {
    FreeWindow();
    TFFT::ReleaseBuffers();
}

void TFFTBankFFT::SetWindow(int size, TWindowType type, double parameter) {
    FWindow.resize(std::clamp(size, 1, Length()));
    const double gain = FillWindowFunction(FWindow.data(), WindowSize(), type, parameter);
    FWindowNorm = gain == 0 ? 0 : 1 / (gain * gain);
}

void TFFTBankFFT::Analyze(const float* source, float* power, float* frequencies, void* work) {
    auto* const bytes = static_cast<std::byte*>(work);
    const TWorkSpace space{static_cast<float*>(work), reinterpret_cast<float*>(bytes + DataSize()),
                           bytes + 2 * DataSize()};
    TransformFrame(source, space);

    const int lastBin = BinCount() - 1;
    const float lowest = space.Spectrum[0], highest = space.Spectrum[Length() - 1];
    power[0] = lowest * lowest;
    ippsPowerSpectr_32fc(ComplexBins(space.Spectrum), power + 1, lastBin - 1);
    power[lastBin] = highest * highest;
    ScaleBlock(power, power, BinCount(), static_cast<float>(WindowSize() * FWindowNorm));

    if (frequencies) EstimateFrequencies(source, frequencies, space);
}

void TFFTBankFFT::TransformFrame(const float* source, const TWorkSpace& work) {
    if (Precision() == TFFTPrecision::Single) {
        MultiplyBlocks(source, work.Frame, FWindow.data(), static_cast<int>(FWindow.size()));
        std::fill(work.Frame + FWindow.size(), work.Frame + Length(), 0.0f);
        Forward(work.Frame, work.Spectrum, work.Transform);
    } else {
        auto* const frame = reinterpret_cast<double*>(work.Frame);
        double* const padding =
            std::transform(FWindow.begin(), FWindow.end(), source, frame, std::multiplies<double>());
        std::fill(padding, frame + Length(), 0.0);
        Forward(frame, frame, work.Transform);
        std::copy_n(frame, Length(), work.Spectrum);
    }
}

void TFFTBankFFT::MeasurePhases(const TWorkSpace& work, float* phases) const {
    const int count = BinCount() - 2;
    float* const real = work.Frame;
    float* const imaginary = work.Frame + count;
    ippsCplxToReal_32fc(ComplexBins(work.Spectrum), real, imaginary, count);
    ippsAtan2_32f_A21(imaginary, real, phases + 1, count);
}

// Each bin's phase advance over one hop, against the advance of its centre frequency, tells what it really holds.
void TFFTBankFFT::EstimateFrequencies(const float* source, float* frequencies, const TWorkSpace& work) {
    const int hop = std::max(Hop, 1);
    float* const phases = frequencies;
    float* const laterPhases = work.Spectrum;
    MeasurePhases(work, phases);
    TransformFrame(source + hop, work);
    MeasurePhases(work, laterPhases);

    const int lastBin = BinCount() - 1;
    const double binsPerTurn = static_cast<double>(Length()) / hop;
    for (int bin = 1; bin < lastBin; ++bin) {
        const double turns = (laterPhases[bin] - phases[bin]) / (2 * std::numbers::pi) - bin / binsPerTurn;
        frequencies[bin] = static_cast<float>(bin + (turns - Round(turns)) * binsPerTurn);
    }
    frequencies[0] = 0;
    frequencies[lastBin] = static_cast<float>(lastBin);
}

bool TFFTBank::Setup(int order, int minOrder, TFFTPrecision precision, TVecHint hint, TFFTScaling scaling) {
    FLevels.clear();
    FTopLevel = 0;
    for (int levelOrder = order; levelOrder >= std::max(std::min(minOrder, order), 1); --levelOrder) {
        if (!FLevels.emplace_back(std::make_unique<TFFTBankFFT>())->Setup(levelOrder, precision, hint, scaling)) {
            FLevels.clear();
            return false;
        }
    }
    FTopLevel = std::max(LevelCount() - 1, 0);
    ResetBinCounts();
    SetDualOutput(FDualOutput);
    return true;
}

void TFFTBank::SetWindow(int size, TWindowType type, double parameter) {
    if (FLevels.empty()) return;
    size = std::clamp(size, 1, Level(0).Length());
    if (size == Level(0).WindowSize()) return;
    for (int i = 0; i < LevelCount(); ++i) FLevels[i]->SetWindow(size >> i, type, parameter);
}

void TFFTBank::FreeWindows() {
    for (const auto& level : FLevels) level->FreeWindow();
}

void TFFTBank::SelectTopLevel(int size) {
    FTopLevel = 0;
    while (FTopLevel + 1 < LevelCount() && Level(FTopLevel).WindowSize() > size) ++FTopLevel;
}

void TFFTBank::ResetBinCounts() {
    for (const auto& level : FLevels) level->UsedBins = level->BinCount();
}

void TFFTBank::LimitBins(int maxBins, float ratio) {
    for (const auto& level : FLevels) {
        if (level->UsedBins == level->BinCount() && ratio > kMostUsefulBinsPerPoint) {
            level->UsedBins = std::min(level->BinCount(), maxBins);
        }
        if (maxBins > 0) maxBins = (maxBins - 1) / 2 + 1;
        ratio /= 2;
    }
}

void TFFTBank::SetDualOutput(bool on) {
    FDualOutput = on;
    if (!FLevels.empty()) FLevels.front()->Hop = on ? 1 : 0;
}

int TFFTBank::WorkBufferSize() const {
    if (FLevels.empty()) return 0;
    const int blockSize = Level(0).DataSize();
    int transformSize = blockSize;
    for (const auto& level : FLevels) transformSize = std::max(transformSize, level->WorkSize());
    return 4 * blockSize + transformSize;
}

bool TFFTBank::Analyze(const float* source, float* destination, void* work) const {
    if (FLevels.empty()) return true;
    const TFFTBankFFT& longest = Level(0);
    if (IsSilent(source, longest.WindowSize(), kSilenceThreshold)) {
        std::fill_n(destination, longest.BinCount(), 0.0f);
        return true;
    }

    auto* const bytes = static_cast<std::byte*>(work);
    auto* const levelPower = static_cast<float*>(work);
    auto* const shorterPower = reinterpret_cast<float*>(bytes + longest.DataSize());
    for (int i = FTopLevel; i >= 0; --i) {
        TFFTBankFFT& level = *FLevels[i];
        const float* const centred = source + longest.WindowSize() / 2 - level.WindowSize() / 2;
        float* const power = i == 0 ? destination : levelPower;
        float* const frequencies = i == 0 && FDualOutput ? destination + longest.BinCount() : nullptr;
        level.Analyze(centred, power, frequencies, bytes + 2 * longest.DataSize());
        if (i < FTopLevel) MergeShorterLevel(level, shorterPower, power);
        if (i > 0) SpreadToTwiceTheBins(power, level.BinCount(), shorterPower);
    }
    return false;
}
