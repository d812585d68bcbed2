#include "engines/pitch/signal_path.h"

#include <cstring>

namespace {

void ReadInput(const float* in, size_t channels, TRun frames) {
    for (TStereo& frame : frames) {
        frame = Tamed(channels == 1 ? TStereo{in[0], 0} : TStereo{in[0], in[1]});
        in += channels;
    }
}

void WriteMix(TConstRun dry, TConstRun wet, float mix, size_t channels, float* out) {
    for (size_t i = 0; i < dry.size(); ++i, out += channels) {
        const TStereo frame = wet[i] * mix + (1 - mix) * dry[i];
        if (channels == 1)
            out[0] = frame[kLeft];
        else
            std::memcpy(out, &frame, sizeof frame);
    }
}

}  // namespace

void TSignalPath::Process(IShifter& shifter, int frames, int channels, const float* in, float* out) {
    if (channels < 1) return;
    const TFlushDenormals flush;
    std::array<TStereo, kLongestRun> dryFrames, wetFrames;
    while (frames > 0) {
        const size_t count = FDelay.BeginRun(std::min(frames, kLongestRun), shifter.Latency());
        const TRun dry(dryFrames.data(), count), wet(wetFrames.data(), count);
        ReadInput(in, channels, dry);
        FDelay.FeedShifter(dry, wet);
        shifter.Shift(wet, channels == 1);
        FClipper.Process(wet);
        FDelay.FinishRun(dry, wet);
        shifter.AlignDry(dry);
        WriteMix(dry, wet, FMix, channels, out);
        in += count * channels;
        out += count * channels;
        frames -= int(count);
    }
}

void PassThrough(int frames, int channels, const float* in, float* out) {
    for (ptrdiff_t frame = 0; frame < frames; ++frame)
        for (int side = 0; side < std::min(channels, 2); ++side)
            out[frame * channels + side] = in[frame * channels + side];
}
