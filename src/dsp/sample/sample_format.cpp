/*
 * Converts interleaved frames between 16-bit, float and double storage and between mono and
 * stereo. Unless the layouts are equal, frames pass through a buffer of up to 1024 at a time: the
 * decoder turns them into floats and fits the channels, then Encode stores them in the target
 * format. Doubles therefore keep only float precision, even when just the channels change.
 * Normalising to 16 bits takes an extra pass over all frames before the first one is written.
 */
#include "dsp/sample/sample_format.h"

#include <algorithm>
#include <array>

#include "base/progress.h"
#include "base/translation/gettext.h"
#include "base/vector_primitives.h"
#include "dsp/kernels/conversion.h"
#include "dsp/kernels/levels.h"
#include "dsp/kernels/mixing.h"

namespace {

constexpr int kFramesPerChunk = 1024;
constexpr int64_t kFramesPerReport = 1024 * kFramesPerChunk;
constexpr int64_t kMostSilentBytes = 4 << 20;
constexpr int kBytesPerProgressUnit = 256;

// Walks the frames a chunk at a time, as floats with the wanted number of channels.
class TFrameDecoder {
public:
    TFrameDecoder(const void* source, TFrameLayout layout, int channels)
        : FSource(static_cast<const std::byte*>(source)), FLayout(layout), FChannels(channels) {}

    /// `visit` gets the values, which it may change, their count and the number of their first frame.
    template <class TVisitor>
    void ForEachChunk(int64_t begin, int64_t end, TVisitor visit) {
        for (int64_t frame = begin; frame < end; frame += kFramesPerChunk) {
            const int frames = static_cast<int>(std::min<int64_t>(kFramesPerChunk, end - frame));
            Decode(frame, frames);
            visit(FValues.data(), frames * FChannels, frame);
        }
    }

private:
    void Decode(int64_t first, int frames) {
        VisitSamples(FLayout.Format, FSource + first * FLayout.BytesPerFrame(), [&]<class T>(const T* stored) {
            std::transform(stored, stored + frames * FLayout.Channels, FValues.begin(),
                           [](T x) { return SampleToFloat(x); });
        });
        if (FLayout.Channels > FChannels) StereoToMonoAverage(FValues.data(), FValues.data(), frames);
        if (FLayout.Channels < FChannels) MonoToStereoInPlace(FValues.data(), frames);
    }

    const std::byte* FSource;
    TFrameLayout FLayout;
    int FChannels;
    // Has room for stereo even if FChannels is 1, because a stereo source is decoded in full
    // before it is averaged down to mono.
    std::array<float, 2 * kFramesPerChunk> FValues;
};

float GainToFit(TFrameDecoder& decoder, int64_t frames) {
    // Starting at 1 keeps quiet samples from being raised: a peak of 0.5 gives a gain of 1, a peak
    // of 2 gives 0.5. The peak is taken after the channels were fitted, so it is that of the
    // values to be stored.
    float peak = 1;
    decoder.ForEachChunk(0, frames,
                         [&](float* values, int count, int64_t) { peak = std::max(peak, PeakAbs(values, count)); });
    return 1 / peak;
}

void Encode(float* values, int count, float gain, TSampleFormat format, void* destination) {
    switch (format) {
        case TSampleFormat::Int16:
            // Scaling has to come before clipping, or peaks above 1 would be cut before the gain
            // could bring them into range. The float formats store such peaks as they are.
            ScaleBlock(values, values, count, gain);
            ClipInPlace(values, count, 1);
            FloatToInt16(values, static_cast<int16_t*>(destination), count, INT16_MAX);
            break;
        case TSampleFormat::Float32: std::copy_n(values, count, static_cast<float*>(destination)); break;
        case TSampleFormat::Float64: std::copy_n(values, count, static_cast<double*>(destination)); break;
    }
}

void ReportConversion(int64_t bytesDone, int64_t bytesInAll) {
    if (bytesInAll <= kMostSilentBytes || !ProgressHandler()) return;
    SetProgressCaption(gettext(L"Converting sample format"));
    ReportFrameProgress(nullptr, bytesDone / kBytesPerProgressUnit, bytesInAll / kBytesPerProgressUnit);
}

}  // namespace

void ConvertSampleFrames(const void* source, void* destination, int64_t frames, TFrameLayout from, TFrameLayout to,
                         bool normalise) {
    if (from == to) return MoveBytes(source, destination, frames * to.BytesPerFrame());

    TFrameDecoder decoder(source, from, to.Channels);
    const float gain = normalise && to.Format == TSampleFormat::Int16 ? GainToFit(decoder, frames) : 1;
    // The decoder passes on frame numbers counted from the start of the source, not of this run,
    // so each chunk finds its own place in the destination.
    for (int64_t begin = 0; begin < frames; begin += kFramesPerReport) {
        const int64_t end = std::min(begin + kFramesPerReport, frames);
        decoder.ForEachChunk(begin, end, [&](float* values, int count, int64_t frame) {
            Encode(values, count, gain, to.Format, static_cast<std::byte*>(destination) + frame * to.BytesPerFrame());
        });
        ReportConversion(end * to.BytesPerFrame(), frames * to.BytesPerFrame());
    }
}

void ReportFrameProgress(TObject* sender, int64_t done, int64_t total) {
    // The smallest whole divisor that is sure to bring the total within an int: 5,000,000,000
    // gives 3 and a reported total of 1,666,666,666, while smaller totals keep a unit of 1.
    const int64_t unit = total / INT32_MAX + 1;
    ReportProgress(sender, static_cast<int>(done / unit), static_cast<int>(total / unit));
}
