/*
 * Turns a frequency response into a convolution kernel and runs a range of a sample through it
 * with the FFT. SetResponse builds the kernel by an inverse transform, Process converts the source
 * and lets Convolve fill FOutput block by block, and Apply scales that output, mixes in the dry
 * signal and copies it back. Process moves `first` and `last` when it resamples, so Apply needs
 * the values it hands back. A failed design leaves FKernel empty and a failed conversion leaves
 * FOutput empty, and the following call then returns at once.
 */
#include "dsp/spectrum/fft_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "base/progress.h"
#include "base/vector_primitives.h"
#include "base/win_tools.h"
#include "dsp/kernels/mixing.h"
#include "dsp/spectrum/window_function.h"
#include "numeric/rounding.h"

namespace {

// Added to the kernel's length before rounding up to a power of two, which keeps the hop above
// this number. A kernel of 2048 frames gives 34816, hence a transform of 65536 and a hop of 63489.
constexpr int kFewestFramesPerBlock = 32768;
constexpr double kResponseSmoothingWidth = 1.0 / 128;

bool SetupForFiltering(TFFT& transform, int order) {
    return transform.Setup(order, TFFTPrecision::Single, TVecHint::Accurate, TFFTScaling::InverseByN);
}

// Lays out the real transform's packed order: the real value of bin 0, then real and imaginary
// pairs, then the real value of the last bin. With length 8, bins 1 to 3 fill places 1 to 6 and
// bin 4 fills place 7, so the response must hold length / 2 + 1 bins.
std::vector<float> PackedSpectrum(const TWAVSample& response, int length) {
    const int lastBin = length / 2;
    std::vector<float> packed(length);
    packed.front() = response.GetValue(0, 0);
    packed.back() = response.GetValue(lastBin, 0);
    for (int bin = 1; bin < lastBin; ++bin) {
        const float magnitude = response.GetValue(bin, 0);
        const float phase = response.Channels() > 1 ? response.GetValue(bin, 1) : 0;
        packed[2 * bin - 1] = magnitude * std::cos(phase);
        packed[2 * bin] = magnitude * std::sin(phase);
    }
    return packed;
}

// Moves the start of the impulse response to the middle and tapers it, under a window whose zero ends lie outside.
void CentreAndTaper(std::vector<float>& impulse, float* kernel) {
    const int length = static_cast<int>(impulse.size());
    std::vector<float> window(length + 2);
    FillWindowFunction(window.data(), length + 2, TWindowType::Hann, 0);
    std::ranges::rotate(impulse, impulse.begin() + length / 2);
    MultiplyBlocks(impulse.data(), kernel, &window[1], length);
}

// One transform's worth of each channel of a float sample.
class TChannelBlocks {
public:
    TChannelBlocks(int channels, int length) : FBlocks(channels, std::vector<float>(length)), FLength(length) {}

    /// A mono block serves every channel.
    float* operator[](int channel) { return FBlocks[std::min<size_t>(channel, FBlocks.size() - 1)].data(); }

    void Read(const TWAVSample& sample, int64_t first) {
        sample.ReadChannels(std::array<void*, 2>{(*this)[0], (*this)[1]}.data(), first, first + FLength - 1);
    }

    /// Writes the last `count` values of each block.
    void WriteTail(TWAVSample& sample, int64_t first, int count) {
        const std::array<const void*, 2> tails{(*this)[0] + FLength - count, (*this)[1] + FLength - count};
        sample.WriteChannels(tails.data(), first, first + count - 1);
    }

    // Takes places relative to the block, and clamps them because the range may begin or end
    // outside it; a block wholly inside the range then loses nothing.
    void Silence(int64_t begin, int64_t end) {
        for (auto& block : FBlocks) {
            std::fill(block.begin() + std::clamp<int64_t>(begin, 0, FLength),
                      block.begin() + std::clamp<int64_t>(end, 0, FLength), 0.0f);
        }
    }

private:
    std::vector<std::vector<float>> FBlocks;
    int FLength;
};

// SmoothSample picks the number of bins so that the deviation is roughly 128 to 256 bins; a width
// of 1/128 gives 65537 bins and a deviation of 128.
void FillWithGaussian(TWAVSample& response, double width) {
    const double deviation = static_cast<double>(response.Length()) * width / 4;
    for (int bin = 0; bin < response.Length(); ++bin) {
        const double x = bin / deviation;
        *response.FramePtr<float>(bin) = static_cast<float>(std::exp(-x * x / 2));
    }
}

void RepeatFrame(TWAVSample& sample, int64_t frame, int64_t first, int64_t count) {
    for (int64_t i = first; i < first + count; ++i) {
        std::copy_n(sample.FramePtr(frame), sample.BytesPerFrame(), sample.FramePtr(i));
    }
}

}  // namespace

void TFFTFilter::Reset() {
    static_cast<TFFTFilterSettings&>(*this) = {};
    FLatency = 0;
}

void TFFTFilter::SetResponse(TWAVSample& response, bool smooth) {
    Reset();
    FKernel.Reset();
    // The recursion ends there, since SmoothSample designs its own kernel with `smooth` off.
    if (smooth) SmoothSample(response, kResponseSmoothingWidth);

    const int order = CeilLog2(static_cast<int>(std::min<int64_t>(response.Length() - 1, INT32_MAX))) + 1;
    DebugMessage(L"Wrong EQ length.", response.Length() != (int64_t{1} << (order - 1)) + 1);
    TFFT transform;
    if (!SetupForFiltering(transform, order)) return;

    const int length = transform.Length();
    std::vector<float> impulse = PackedSpectrum(response, length);
    transform.Inverse(impulse.data(), impulse.data());
    FKernel.SetFormat(1, TSampleFormat::Float32);
    FKernel.Allocate(length);
    CentreAndTaper(impulse, FKernel.FramePtr<float>(0));
    // The bins reach up to half of this rate, so the source has to be set before the design.
    if (FSource) FKernel.SetSampleRate(FSource->SampleRate());

    // With 2048 frames the kernel's peak sits at 1024 and this is 1023. Convolve's first valid
    // value lies 2047 frames after its start, at first + 1024, where the peak meets frame `first`;
    // output frame 0 therefore belongs to `first`.
    FLatency = (length - 1) / 2;
    ScaleLatencyTail = ZeroBefore = ZeroAfter = false;
}

bool TFFTFilter::MatchRate(int64_t& first, int64_t& last) {
    if (!FSource->LoadIntoMemory()) return false;
    const double rate = std::max(FKernel.SampleRate(), FSource->SampleRate());
    // Taken before the conversion below changes the source's rate. From 44100 to 88200 Hz it is 2,
    // and the range 100..199 becomes 200..398.
    const double ratio = rate / FSource->SampleRate();
    SetProgressCaption(Caption + L"Resampling to " + std::to_wstring(Round(rate)) + L"Hz");

    FSource->ChangeFormat(std::max(FKernel.Channels(), FSource->Channels()), TSampleFormat::Float32);
    if (!FSource->SetSampleRate(rate, kSincConversion)) return false;
    first = Round64(static_cast<double>(first) * ratio);
    last = Round64(static_cast<double>(last) * ratio);
    FSource->ClampRange(first, last);
    return !FSource->IsEmpty();
}

void TFFTFilter::Process(int64_t& first, int64_t& last) {
    if (FKernel.IsEmpty() || !FSource) return;
    FOutput.Reset();
    FKernel.ChangeFormat(FKernel.Channels(), TSampleFormat::Float32);
    if (!MatchRate(first, last)) return;
    SetProgressCaption(Caption + L"Filtering...");
    if (SetupForFiltering(FTransform, CeilLog2(static_cast<int>(FKernel.Length()) + kFewestFramesPerBlock))) {
        Convolve(first, last);
    }
}

// Overlap-save: of each block only the last `hop` values are free of wrap-around.
void TFFTFilter::Convolve(int64_t first, int64_t last) {
    const int length = FTransform.Length();
    const int hop = length - static_cast<int>(FKernel.Length()) + 1;
    TChannelBlocks spectra(FKernel.Channels(), length), blocks(FSource->Channels(), length);
    spectra.Read(FKernel, 0);
    // One pass per kernel channel, not per source channel: a mono kernel's only block would
    // otherwise be transformed twice.
    for (int channel = 0; channel < FKernel.Channels(); ++channel)
        FTransform.Forward(spectra[channel], spectra[channel]);

    const int64_t start = first - FLatency;
    FOutput.SetFormat(FSource->Channels(), FSource->Format());
    // Rounded up to whole hops, because each pass writes a full one. The output holds the range,
    // FLatency frames more and the rest of the last hop.
    FOutput.Allocate((last - start + hop) / hop * hop);
    float peak = 0;
    for (int64_t position = start; position <= last && peak >= 0; position += hop) {
        blocks.Read(*FSource, position);
        if (ZeroBefore) blocks.Silence(0, first - position);
        if (ZeroAfter) blocks.Silence(last + 1 - position, length);
        for (int channel = 0; channel < FSource->Channels(); ++channel) {
            FTransform.Forward(blocks[channel], blocks[channel]);
            ippsMulPack_32f(blocks[channel], spectra[channel], blocks[channel], length);
            FTransform.Inverse(blocks[channel], blocks[channel]);
        }

        const int64_t done = position - start;
        blocks.WriteTail(FOutput, done, hop);
        ReportFrameProgress(this, done, FOutput.Length());
        if (PeakLimit > 0) {
            peak = std::max(peak, FOutput.PeakLevel(done, done + hop - 1));
            if (peak >= PeakLimit) peak = -1;
        }
    }
    // The limit gives way to the result here, so another run needs it set again; without a limit
    // the result is 0.
    PeakLimit = peak;
}

// MatchLevel brings the filtered range to the source's RMS level and leaves out GainFactor: 0.2 in
// the source over 0.1 in the output doubles WetGain. It has to run before Apply overwrites the
// source.
float TFFTFilter::OutputGain(int64_t first, int64_t last) const {
    if (GainMode != TFilterGainMode::MatchLevel) return WetGain * GainFactor;
    const double level = FOutput.RmsLevel(0, last - first);
    return level > 0 ? static_cast<float>(WetGain * FSource->RmsLevel(first, last) / level) : WetGain;
}

void TFFTFilter::Apply(int64_t first, int64_t last) {
    if (FOutput.IsEmpty() || !FSource || FSource->Layout() != FOutput.Layout()) return;
    if (!FSource->LoadIntoMemory() || !FSource->FramePtr(0)) return;
    SetProgressCaption(Caption + L"Mixing...");
    ReportProgress(this, 0, 0);

    FSource->ClampRange(first, last);
    const int64_t frames = std::min(last - first + 1, FOutput.Length());
    const float gain = OutputGain(first, last);
    // The extra frames are scaled for readers of Output() alone; the copy below ends with the
    // range.
    if (gain != 1) FOutput.ScaleRange(0, frames - 1 + (ScaleLatencyTail ? FLatency : 0), gain);

    const std::span wet(FOutput.FramePtr<float>(0), frames * FOutput.Channels());
    float* const dry = FSource->FramePtr<float>(first);
    if (DryGain != 0) {
        std::transform(wet.begin(), wet.end(), dry, wet.begin(), [this](float w, float d) { return w + d * DryGain; });
    }
    std::ranges::copy(wet, dry);
    FSource->Invalidate();
}

void SmoothSample(TWAVSample& sample, double width) {
    constexpr double kNarrowestWidth = 1.0 / 256;
    constexpr double kBinsAtUnitWidth = 512;
    if (!sample.LoadIntoMemory() || sample.IsEmpty()) return;

    width = std::max(width, kNarrowestWidth);
    TWAVSample response(1, TSampleFormat::Float32, (1 << CeilLog2(Round(kBinsAtUnitWidth / width))) + 1);
    FillWithGaussian(response, width);
    TFFTFilter filter;
    filter.SetSource(&sample);
    // The source is already set, so the kernel takes its rate and Process does not resample; the
    // frame counts below rely on that.
    filter.SetResponse(response, false);

    // The end frames are held on both sides meanwhile, or the silence outside would pull the ends to zero.
    const int64_t length = sample.Length();
    // 1000 frames grow to 3000: the original moves to 1000..1999, with copies of its first frame
    // before it and of its last frame after it.
    sample.InsertFrames(length, length, false);
    sample.InsertFrames(0, length, false);
    RepeatFrame(sample, length, 0, length);
    RepeatFrame(sample, 2 * length - 1, 2 * length, length);

    int64_t first = 0, last = sample.Length() - 1;
    filter.Process(first, last);
    filter.Apply(first, last);
    // The rear goes first, while its places still hold. The padding is removed even when the
    // filter did nothing.
    sample.DeleteRange(2 * length, 3 * length - 1);
    sample.DeleteRange(0, length - 1);
}
