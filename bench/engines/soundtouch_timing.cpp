/*
 * Times SoundTouch's pitch shift as the yardstick for the engines, through the same loop.
 */
#include <soundtouch/SoundTouch.h>

#include <memory>

#include "block_timing.h"

int main() {
    TimeBlocks("SoundTouch", Voice(), [] {
        const auto shifter = std::make_shared<soundtouch::SoundTouch>();
        shifter->setSampleRate(kRate);
        shifter->setChannels(2);
        shifter->setPitchSemiTones(double(kSemitones));
        return [shifter](float* in, float* out) {
            // Both counts are in stereo frames, not single floats.
            shifter->putSamples(in, kBlockFrames);
            shifter->receiveSamples(out, kBlockFrames);
        };
    });
}
