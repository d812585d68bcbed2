// Converting a sample to another rate.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/progress.h"
#include "dsp/interpolation_quality.h"
#include "dsp/resample/resampler.h"
#include "dsp/sample/wav_sample.h"
#include "dsp/spectrum/fft_filter.h"
#include "numeric/rounding.h"

namespace {

constexpr int kFramesPerReport = 1024;

// Flat up to `share` of the band, with the last thirty-second of that rolled off, in bins of about a quarter hertz.
void FillLowPassResponse(TWAVSample& response, double rate, double share) {
    constexpr int kLowestOrder = 4, kHighestOrder = 20;
    constexpr int kRollOffDivisor = 32;
    // A power of two plus one, so that the bins run from 0 to half the rate with both ends
    // included. A rate of 44100 gives 88200, rounded up to 131072, hence 131073 bins.
    const int bins = (1 << std::clamp(CeilLog2(Round(2 * rate)), kLowestOrder, kHighestOrder)) + 1;
    const int passed = Round(bins * share);
    response.SetFormat(1, TSampleFormat::Float32);
    response.Allocate(bins);
    std::fill_n(response.FramePtr<float>(0), passed, 1.0f);
    // The cosine slope replaces a sharp edge, which would ring. With 32768 bins passed it covers
    // the last 1024, from bin 31743 to 32767.
    response.Fade(nullptr, 0, passed - 1 - passed / kRollOffDivisor, passed - 1, 1, 0, fcCosine, 0);
}

// Works on a copy, so that the sample is still whole should anything fail.
bool MakeLowPassedCopy(const TWAVSample& sample, double share, TWAVSample& copy) {
    // Kept here and put back after the filter has run, so that the conversion goes on under its
    // own caption.
    const std::wstring caption = ProgressCaption();
    int64_t first = 0, last = sample.Length() - 1;
    TWAVDataView view;
    copy.SetFormat(sample.Channels(), TSampleFormat::Float32);
    TSampleBlock frames = sample.ReadFrames(view, first, last, copy.Channels(), copy.Format());
    // An empty block means that the frames could not be read.
    if (frames.empty()) return false;
    copy.AttachData(std::move(frames), sample.Length());

    TWAVSample response;
    // The share of the band to keep equals the rate ratio: going from 96000 to 48000 keeps the
    // lower half, which is all that the new rate can hold.
    FillLowPassResponse(response, sample.SampleRate(), share);
    TFFTFilter filter;
    filter.SetSource(&copy);
    filter.SetResponse(response, false);
    // Source and response must be set before this, and Apply needs what this has computed.
    filter.Process(first, last);
    filter.Apply(first, last);
    SetProgressCaption(caption);
    return !filter.Output().IsEmpty();
}

// Fills the target piece by piece and reports after each one. A piece that comes out short ends it
// with false, and the target is then only partly rendered.
bool RenderAll(TResampler& resampler, TWAVSample& target, TObject* sender) {
    for (int64_t done = 0; done < target.Length();) {
        const int count = static_cast<int>(std::min<int64_t>(kFramesPerReport, target.Length() - done));
        if (resampler.RenderMapped(target.FramePtr<float>(done), count) != count) return false;
        done += count;
        ReportFrameProgress(sender, done, target.Length());
    }
    return true;
}

}  // namespace

// The ratio is new rate over old, so 0.5 halves the number of frames. The sample's own frames are
// replaced only after the whole rendering has succeeded.
bool TWAVSample::ConvertRate(double ratio, int quality, const TAudioRenderer* context) {
    if (ratio == 1) return true;
    // A rate of 0 before or after gives a ratio of 0 or infinity, which no block could hold.
    if (!(ratio > 0) || !std::isfinite(ratio)) return false;
    if (!IsEmpty()) {
        const bool prefilter = quality == kFilteredConversion && ratio < 1;
        TWAVSample filtered;
        if (prefilter && !MakeLowPassedCopy(*this, ratio, filtered)) return false;

        TResampler resampler;
        resampler.RenderContext = context;
        // A prefiltered source has already lost what would alias, so the resampler need not filter
        // it again.
        resampler.AntiAlias = !prefilter;
        resampler.SetQuality(InterpolationPointsOf(quality));
        // The loop is handed over only if it ends on the last frame, where the interpolation at
        // the end would otherwise run out of frames.
        resampler.SetSource(prefilter ? filtered : *this, LoopWhileConverting && Loop.End == FLength - 1, 0, -1,
                            Loop.Start, Loop.End);
        // Speed counts source frames per rendered frame: a ratio of 0.5 steps by 2.
        resampler.SetSpeed(1 / ratio);

        TWAVSample converted(Channels(), TSampleFormat::Float32, Round64(static_cast<double>(FLength) * ratio));
        if (!RenderAll(resampler, converted, this)) return false;
        // Length and layout are taken before Detach gives the data away.
        const int64_t length = converted.Length();
        FLayout = converted.Layout();
        AttachData(converted.Detach(), length);
    }
    // Runs after the new data is in place, because the regions are checked against the new length.
    // An empty sample has its regions scaled as well.
    ScaleRegions(ratio);
    return true;
}

// With kNoConversion only the stated rate changes and the frames stay. If a conversion fails, the
// old rate is kept, so that rate and frames still match.
bool TWAVSample::SetSampleRate(double rate, int quality) {
    if (quality != kNoConversion && !ConvertRate(rate / FSampleRate, quality)) return false;
    FSampleRate = rate;
    return true;
}
