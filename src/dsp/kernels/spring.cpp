/*
 * Runs a two-pole filter by moving a mass towards the input, one channel after the other over
 * interleaved samples. The three wrappers unpack a TSpringFilter and pass its channel states to
 * RunSpringFilter, which carries them from block to block.
 */
#include "dsp/kernels/spring.h"

#include "dsp/audio_constants.h"

void RunSpringFilter(TSpringOutput output, TSpringMotion motion, TSpringState* states, int channels, const float* src,
                     float* dst, int frames) {
    for (int channel = 0; channel < channels; ++channel) {
        auto [position, velocity] = states[channel];
        // Restarted for each channel, so that all channels follow the same sweep.
        double frequency = motion.Frequency, damping = motion.Damping;
        for (int i = channel; i < frames * channels; i += channels) {
            // From rest, with input 1 and both settings 0.5, the positions run 0.5, 1, 1.25: the
            // mass overshoots before it settles.
            velocity += (src[i] - position) * frequency;
            position += velocity;
            velocity *= damping;
            dst[i] = static_cast<float>(output == TSpringOutput::LowPass ? position : src[i] - position);
            frequency += motion.FrequencyStep;
            damping += motion.DampingStep;
        }
        states[channel] = {ZeroIfTiny(position), ZeroIfTiny(velocity)};
    }
}

void SpringLowPassStereo(TSpringFilter& filter, const float* src, float* dst, int frames, float frequency, float step) {
    // The frequency reached is not stored; the next block must be given frequency + frames * step.
    RunSpringFilter(TSpringOutput::LowPass, {frequency, filter.Damping, step}, filter.Channels.data(), 2, src, dst,
                    frames);
}

void SpringHighPassStereo(TSpringFilter& filter, const float* src, float* dst, int frames) {
    RunSpringFilter(TSpringOutput::HighPass, {filter.Frequency, filter.Damping}, filter.Channels.data(), 2, src, dst,
                    frames);
}

void SpringHighPassMono(TSpringFilter& filter, const float* src, float* dst, int count) {
    RunSpringFilter(TSpringOutput::HighPass, {filter.Frequency, filter.Damping}, filter.Channels.data(), 1, src, dst,
                    count);
}
