// The resampler's side of working through the time-stretch library.
#include <algorithm>
#include <array>

#include "base/vector_primitives.h"
#include "dsp/kernels/conversion.h"
#include "dsp/resample/resampler.h"

namespace {

constexpr int kFramesPerRequest = 1024;

void SplitIntoChannels(const std::byte* frames, int count, TFrameLayout layout, float* const* channels, int offset) {
    VisitSamples(layout.Format, frames, [&](const auto* values) {
        for (int channel = 0; channel < layout.Channels; ++channel) {
            float* const target = channels[channel] + offset;
            for (int i = 0; i < count; ++i) target[i] = SampleToFloat(values[i * layout.Channels + channel]);
        }
    });
}

}  // namespace

void TResampler::AttachExternalSource() {
    FExternalSource.reset();
    if (!FSource) return;
    const auto inputRate = static_cast<float>(FSource->SampleRate());
    const float outputRate = RenderContext ? static_cast<float>(RenderContext->SampleRate()) : inputRate;
    FExternalSource = CreateResampleSource(*this, FLayout.Channels, inputRate, outputRate);
}

int TResampler::RenderMapped(float* destination, int count, bool stereo) {
    return FExternalSource ? RenderExternal(destination, count, stereo) : Render(destination, count, stereo);
}

int TResampler::RenderExternal(float* destination, int count, bool stereo) {
    if (!FLooping && FPosition > static_cast<double>(std::min(FLoopEnd + ExternalOffset, FSource->Length()))) {
        RenderSilence(destination, count, stereo);
        return 0;
    }
    if (FLayout.Channels == 1) {
        FPosition = FExternalSource->Render(&destination, count);
        if (stereo) MonoToStereoInPlace(destination, count);
        return count;
    }

    std::array<float, kFramesPerRequest> left, right;
    const std::array channels{left.data(), right.data()};
    for (int done = 0; done < count; done += kFramesPerRequest) {
        const int frames = std::min(kFramesPerRequest, count - done);
        FPosition = FExternalSource->Render(channels.data(), frames);
        ippsInterleave_32f(channels.data(), 2, frames, destination + 2 * done);
    }
    return count;
}

void TResampler::ProvideInput(int64_t position, int32_t count, float* const* channels) noexcept {
    for (int channel = 0; channel < FLayout.Channels; ++channel) std::fill_n(channels[channel], count, 0.0f);
    if (!FSource || FSource->Layout() != FLayout || FSource->Length() < FEnd || position <= -int64_t{count}) return;

    int done = position < 0 ? static_cast<int>(-position) : 0;
    position += done;
    while (done < count) {
        if (FLooping && position >= FLoopEnd) position = FLoopStart + (position - FLoopStart) % (FLoopEnd - FLoopStart);
        if (position >= FLoopEnd) return;
        const int frames = static_cast<int>(std::min<int64_t>(count - done, FLoopEnd - position));
        if (const std::byte* stored = FSource->MapFrames(FView, position, position + frames - 1)) {
            SplitIntoChannels(stored, frames, FLayout, channels, done);
        }
        position += frames;
        done += frames;
    }
}
