#include "plugin/wav_monitor.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/allocations/allocation_counter.h"

namespace {

/// Each frame holds its own number.
class Monitor : public testing::Test {
protected:
    Monitor() {
        std::iota(Ramp.begin(), Ramp.end(), 0.0f);
        Buffer.SetFormat(1, TSampleFormat::Float32);
        Buffer.SetCapacity(1024);
        Buffer.SetBlockSize(256);
    }

    bool Write(int frames) { return Buffer.Write(&Ramp.at(std::exchange(Written, Written + frames)), frames); }

    /// The frame at which each window begins.
    std::vector<int> Read() {
        Buffer.Read();
        std::vector<int> starts;
        for (int block = 0; block < Buffer.ReadyBlocks(); ++block) {
            const float* window = Buffer.DisplayBuffer().FramePtr<float>(block * 256);
            starts.push_back(int(window[0]));
            EXPECT_TRUE(std::equal(window, window + 1024, &Ramp.at(starts.back())));
        }
        return starts;
    }

    TWAVMonitor Buffer;
    std::vector<float> Ramp = std::vector<float>(20000);
    int Written = 0;
};

TEST_F(Monitor, WindowsOverlapAndAreAnnouncedAsTheyComplete) {
    EXPECT_FALSE(Write(100));
    EXPECT_TRUE(Read().empty());
    EXPECT_FALSE(Write(923));
    EXPECT_TRUE(Write(1));
    EXPECT_EQ(Read(), std::vector{0});
    EXPECT_TRUE(Write(512 + 200));
    EXPECT_EQ(Read(), (std::vector{256, 512}));
    EXPECT_TRUE(Read().empty());
    EXPECT_FALSE(Write(55));
    EXPECT_TRUE(Write(1));
    EXPECT_EQ(Read(), std::vector{768});
}

TEST_F(Monitor, AReaderThatFallsBehindGetsTheLatestThreeAndTheWriterNeverAllocates) {
    for (const int blockSize : {500, 5000}) {
        const size_t allocations = AllocationCount();
        for (int frames = 0; frames < 5000; frames += blockSize) Write(blockSize);
        EXPECT_EQ(AllocationCount(), allocations);
        EXPECT_EQ(Read(), (std::vector{Written - 1536, Written - 1280, Written - 1024}));
    }
}

TEST_F(Monitor, ANewShapeStartsAfresh) {
    Write(1500);
    Buffer.SetBlockSize(10000);
    EXPECT_EQ(Buffer.BlockSize(), 1024);
    EXPECT_TRUE(Read().empty());
}

}  // namespace
