// The buffers that carry the host's frames through the engine.
#include "velvet_swirl/channel_buffers.h"

#include <gtest/gtest.h>

#include "base/startup.h"
#include "platform/ui/startup.h"
#include "vsthost/audio_plugin.h"

namespace {

TEST(ChannelBuffers, GrowWithRoomToSpareAndNeverShrink) {
    TChannelBuffers buffers;
    EXPECT_EQ(buffers.Capacity(), 0);
    // Each block size in turn, and the frames that each buffer then holds.
    constexpr std::pair<int, int> kSteps[] = {{1024, 4096}, {4096, 4096}, {4097, 16416}, {64, 16416}, {1, 16416}};
    for (const auto& [blockSize, capacity] : kSteps) {
        buffers.EnsureBuffers(blockSize);
        EXPECT_EQ(buffers.Capacity(), capacity) << blockSize;
    }
    buffers.FreeBuffers();
    EXPECT_EQ(buffers.Capacity(), 0);
}

TEST(ChannelBuffers, LetTheSoundThroughWhenTheEngineRendersNothing) {
    const TStartupSequence library{std::array{kPlatformStartup, kBaseStartup}};
    TChannelBuffers buffers;
    buffers.EnsureBuffers(2);
    // One that renders nothing, as one without the entry that renders.
    TBaseAudioPlugin engine(nullptr, {}, {});
    const std::vector<float> source{0.1f, -0.2f, 0.3f, -0.4f};
    std::vector<float> dest(source.size(), 9.0f);
    buffers.Process(engine, source.data(), dest.data(), 2);
    EXPECT_EQ(dest, source);
}

}  // namespace
