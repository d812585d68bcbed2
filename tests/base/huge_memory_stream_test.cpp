/*
 * Follows the size, capacity and position of a memory stream through writes, cuts and failed
 * growth. Capacity moves in whole megabytes until the same size is set twice, which trims it
 * exactly.
 */
#include "base/huge_memory_stream.h"

#include <gtest/gtest.h>

#include "platform/core/exception.h"

namespace {

constexpr int64_t kMegabyte = 1 << 20;

TEST(HugeMemoryStream, GrowsByMegabytesAndTrimsToItsOwnSize) {
    THugeMemoryStream stream;
    stream.WriteBytes(TBytes(kMegabyte, 7));
    EXPECT_EQ(stream.Capacity(), kMegabyte);
    stream.WriteValue<uint8_t>(8);
    EXPECT_EQ(stream.Capacity(), 2 * kMegabyte);
    stream.SetSize(3000000);
    // 3000000 bytes need three blocks of 1048576.
    EXPECT_EQ(stream.Capacity(), 3 * kMegabyte);
    // The position lay beyond the new end and is pulled back to it, while one megabyte stays
    // reserved.
    stream.SetSize(100);
    EXPECT_EQ(stream.Position(), 100);
    EXPECT_EQ(stream.Capacity(), kMegabyte);
    stream.SetSize(100);
    EXPECT_EQ(stream.Capacity(), 100);
    stream.Seek(-5, soEnd);
    EXPECT_EQ(stream.ReadToEnd(), TBytes(5, 7));
    stream.Clear();
    EXPECT_EQ(stream.Memory(), nullptr);
}

TEST(HugeMemoryStream, OutsideTheContentsNothingIsReadAndGapsAreZero) {
    THugeMemoryStream stream;
    uint8_t byte = 9;
    // A position before the start is accepted, but writing there stores nothing.
    stream.SetPosition(-1);
    EXPECT_EQ(stream.Write(&byte, 1), 0);
    stream.SetPosition(2);
    EXPECT_EQ(stream.Read(&byte, 1), 0);
    // The failed read left the 9 in place. Writing it at position 2 of an empty stream fills the
    // two bytes before it with zeros.
    stream.WriteValue(byte);
    TMemoryStream copy;
    stream.SaveToStream(copy);
    copy.SetPosition(0);
    EXPECT_EQ(copy.ReadToEnd(), (TBytes{0, 0, 9}));
}

TEST(HugeMemoryStream, StaysAsItWasWhenMemoryRunsOut) {
    THugeMemoryStream stream;
    stream.WriteValue(42);
    // The failed growth must leave both the size and the old contents intact.
    EXPECT_THROW(stream.SetSize(INT64_MAX), Exception);
    stream.SetPosition(0);
    EXPECT_EQ(stream.Size(), 4);
    EXPECT_EQ(stream.ReadValue<int>(), 42);
}

}  // namespace
