/*
 * Renders a sound in place, one second at a time, and makes up for the plug-in's latency.
 */
#include "host/offline_render.h"

#include <algorithm>

TSound RenderOffline(TPlugInstance& plug, TSound sound, const std::function<void(double share)>& onProgress) {
    plug.Locate(0);
    plug.Reset();
    plug.SetPlaying(true);

    std::vector<float>& samples = sound.Samples;
    const std::size_t delay = plug.Latency() * TSound::kChannels, second = sound.SampleRate * TSound::kChannels;
    // With two channels and a latency of 512 frames, 1024 zeros are added to push the tail out,
    // and 1024 late samples are cut from the front afterwards.
    samples.resize(samples.size() + delay);
    for (std::size_t done = 0; done < samples.size();) {
        const std::size_t count = std::min(second, samples.size() - done);
        plug.Process(std::span(samples).subspan(done, count));
        done += count;
        if (onProgress) onProgress(double(done) / double(samples.size()));
    }
    samples.erase(samples.begin(), samples.begin() + delay);

    plug.SetPlaying(false);
    return sound;
}
