/*
 * Checks that streams and byte readers deliver exact bytes, and raise instead of reading past
 * their end.
 */
#include <gtest/gtest.h>

#include "platform/core/byte_reader.h"

TEST(Stream, AGapIsZerosAndAShortReadRaises) {
    TMemoryStream stream;
    stream.SetPosition(2);
    stream.WriteValue<std::uint16_t>(0x0201);
    stream.SetPosition(1);
    EXPECT_EQ(stream.ReadToEnd(), (TBytes{0, 1, 2}));
    // One byte is left, too few for a value of two.
    stream.Seek(-1, soEnd);
    EXPECT_THROW(stream.ReadValue<std::uint16_t>(), EStreamError);
    EXPECT_THROW(ReadFileBytes(L"no such file"), EStreamError);
}

TEST(ByteReader, ReadsBothOrdersAndNeverLeavesItsBytes) {
    const TBytes bytes{1, 2, 3, 4, 5};
    TByteReader reader(bytes);
    EXPECT_EQ(reader.Read<std::uint16_t>(), 0x0201);
    EXPECT_EQ(reader.ReadBigEndian<std::uint16_t>(), 0x0304);
    // Four of five bytes are used up. The three refused calls must not move the position, so one
    // byte still remains.
    EXPECT_THROW(reader.Take(2), EStreamError);
    EXPECT_THROW(reader.Skip(-1), EStreamError);
    EXPECT_THROW(reader.Seek(6), EStreamError);
    EXPECT_EQ(reader.Remaining(), 1u);
}
