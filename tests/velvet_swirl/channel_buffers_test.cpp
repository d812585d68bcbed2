// The buffers that carry the host's frames through the engine.
#include "velvet_swirl/channel_buffers.h"

#include <gtest/gtest.h>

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

}  // namespace
