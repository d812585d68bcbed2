/*
 * Splits interleaved stereo into two channel buffers, lets the engine render into two more, and
 * joins those into the destination. All four lie one after another in a single vector, whose size
 * also gives the capacity.
 */
#include "velvet_swirl/channel_buffers.h"

#include <algorithm>

#include "base/vector_primitives.h"
#include "vsthost/audio_plugin.h"

namespace {

constexpr int kChannelCount = 2;
constexpr int kHeadroom = 4;
constexpr int kCapacityStep = 32;
/// A longer block is rendered in slices.
constexpr int kLargestBlockSize = 1 << 16;

}  // namespace

void TChannelBuffers::EnsureBuffers(int blockSize) {
    const int needed = std::min(blockSize, kLargestBlockSize);
    if (Capacity() >= needed) return;
    // Four times the need, rounded up to a multiple of 32: 1001 frames make 4004, and so 4032.
    const int capacity = (kHeadroom * needed + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    FSamples.resize(kBufferCount * capacity);
}

void TChannelBuffers::Process(TBaseAudioPlugin& engine, const float* source, float* dest, int frames) {
    float* inputs[] = {Buffer(0), Buffer(1)};
    float* outputs[] = {Buffer(2), Buffer(3)};
    // A stereo frame is laid out like a complex number.
    ippsCplxToReal_32fc(reinterpret_cast<const TComplex32*>(source), inputs[0], inputs[1], frames);
    if (engine.Process(inputs, outputs, frames)) {
        ippsRealToCplx_32f(outputs[0], outputs[1], reinterpret_cast<TComplex32*>(dest), frames);
    } else {
        // Counts floats, not frames, hence the factor of two.
        MoveSingles(source, dest, std::int64_t{frames} * kChannelCount);
    }
}
