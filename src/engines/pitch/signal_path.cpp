/*
 * Carries audio between the caller's interleaved buffers and the stereo frames that the shifters
 * work on. ProcessRuns cuts a block into runs, and for each one reads the dry signal, lets a
 * callback make the wet one and writes their mix. The two Process methods differ in that callback:
 * a prompt shifter hears a run before playing it, a lagging one plays first.
 */
#include "engines/pitch/signal_path.h"

#include <cstring>

namespace {

void ReadInput(const float* in, size_t channels, TRun frames) {
    for (TStereo& frame : frames) {
        // A mono signal travels on the left with a silent right side; channels past the second are
        // not read.
        frame = Tamed(channels == 1 ? TStereo{in[0], 0} : TStereo{in[0], in[1]});
        in += channels;
    }
}

void WriteMix(TConstRun dry, TConstRun wet, float mix, size_t channels, float* out) {
    for (size_t i = 0; i < dry.size(); ++i, out += channels) {
        // With a mix of 0.25, wet 0.8 and dry 0.4 give 0.2 + 0.3 = 0.5.
        const TStereo frame = wet[i] * mix + (1 - mix) * dry[i];
        if (channels == 1)
            out[0] = frame[kLeft];
        else
            std::memcpy(out, &frame, sizeof frame);
    }
}

/// Cuts a block into runs as long as `begin` allows, and mixes the dry and wet signals that `render` leaves.
void ProcessRuns(int frames, int channels, const float* in, float* out, const std::atomic<float>& mix, auto begin,
                 auto render) {
    if (channels < 1) return;
    const TFlushDenormals flush;
    std::array<TStereo, kLongestRun> dryFrames, wetFrames;
    while (frames > 0) {
        // A count of 0 would keep this loop from ending, so `begin` must allow at least one frame.
        const size_t count = begin(size_t(std::min(frames, kLongestRun)));
        const TRun dry(dryFrames.data(), count), wet(wetFrames.data(), count);
        // The whole run is read before any of it is written, so `in` and `out` may be the same
        // buffer.
        ReadInput(in, channels, dry);
        render(dry, wet);
        WriteMix(dry, wet, mix, channels, out);
        in += count * channels;
        out += count * channels;
        frames -= int(count);
    }
}

}  // namespace

void TSignalPath::Process(IPromptShifter& shifter, int frames, int channels, const float* in, float* out) {
    const auto begin = [&](size_t most) {
        FDelay.BeginRun(0);
        return FDelay.LimitToLoop(most);
    };
    ProcessRuns(frames, channels, in, out, FMix, begin, [&](TRun dry, TRun wet) {
        FDelay.FeedShifter(dry, wet);
        shifter.Shift(wet);
        FClipper.Process(wet);
        FDelay.FinishRun(dry, wet);
    });
}

void TSignalPath::Process(ILaggingShifter& shifter, int frames, int channels, const float* in, float* out) {
    const auto begin = [&](size_t most) {
        FDelay.BeginRun(shifter.Latency());
        return shifter.BeginRun(most);
    };
    ProcessRuns(frames, channels, in, out, FMix, begin, [&](TRun dry, TRun wet) {
        std::array<TStereo, kLongestRun> inputFrames;
        const TRun shifterInput(inputFrames.data(), dry.size());
        shifter.Play(wet);
        FClipper.Process(wet);
        FDelay.FeedAndFinish(dry, shifterInput, wet);
        shifter.Hear(shifterInput, !FDelay.LoopsThroughShifter(), channels == 1);
        // This comes last because it overwrites `dry`, which the delay needs undelayed. The mix
        // then blends dry and wet frames of the same age.
        shifter.AlignDry(dry);
    });
}

void PassThrough(int frames, int channels, const float* in, float* out) {
    for (ptrdiff_t frame = 0; frame < frames; ++frame)
        for (int side = 0; side < std::min(channels, 2); ++side)
            out[frame * channels + side] = in[frame * channels + side];
}
