#include "protocol/Frames.h"

#include <gtest/gtest.h>

namespace protocol {

TEST(Frames, EveryValueKeepsItsKind)
{
    const Message sent("all", -1, 0U, 2.0, false, "é", Bytes{0, 255});
    const auto frame = decode(encode({.channel = 7, .message = sent}));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->channel, 7U);
    EXPECT_EQ(frame->message, sent);
    EXPECT_FALSE(frame->record);
}

TEST(Frames, RefusesTruncatedBytesUnknownKindsAndBadText)
{
    for (const char* bytes : {"\x22\x05x", "\x08\x63", "\x22\x01\xff"})
        EXPECT_FALSE(decode(bytes));
}

} // namespace protocol
