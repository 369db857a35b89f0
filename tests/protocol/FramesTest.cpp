#include "protocol/Frames.h"
#include "protocol/WireFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace protocol {
namespace {

/// A frame by its encoding, which is the same for the same frame.
std::optional<std::string> encoded(const std::optional<Frame>& frame)
{
    return frame ? std::optional(encode(*frame)) : std::nullopt;
}

} // namespace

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

// Common frames are read without the schema's parser; whatever they hold, both must read them alike.
TEST(Frames, ReadsEveryFrameAsTheSchemasParserDoes)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const std::string line = encode({.channel = 3,
                                     .message = Message("lineDraw", 12.5, 0.1, -0.2, 1e300, std::nan(""), 0x202020U,
                                                        Limits::min(), Limits::max(), true, "", "日本", Bytes{})});
    const std::string cases[] = {
        line,
        encode({.kind = FrameKind::Leave, .request = 4294967295U, .channel = 1}),
        encode({.kind = FrameKind::GuestLogin, .request = 1, .version = 1, .id = "plumaroo", .text = "device"}),
        std::string("\x18\x01\x18\x02\x22\x01"
                    "a\x22\x01"
                    "b",
                    10),                                                 // the last of a repeated field counts
        std::string("\x2a\x04\x08\x02\x10\x05\x2a\x00", 8),              // two kinds in a value, then none
        std::string("\x18\xff\xff\xff\xff\x7f", 6),                      // a channel longer than 32 bits
        std::string("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11), // a negative kind
        std::string("\x08\x0e", 2),                                      // a kind past the last
        std::string("\x09\x01\x02\x03\x04\x05\x06\x07\x08", 9),          // the kind with another wire type
        std::string("\x98\x06\x01\x18\x02", 5),                          // an unknown field
        std::string("\x50\x01", 2),                                      // a field that is not a message's
        std::string("\x2a\x03\x2a\x01\xff", 5),                          // a text value that is not UTF-8
        std::string("\x22\x02\xc0\x80", 4),                              // an overlong form
        std::string("\x22\x03\xed\xa0\x80", 5),                          // a surrogate
        std::string("\x22\x04\xf4\x8f\xbf\xbf", 6),                      // the last code point
        std::string("\x22\x04\xf4\x90\x80\x80", 6),                      // past it
        std::string("\x22\x02\xe2\x82", 4),                              // a character cut short
        std::string("\x2a\x05\x19\x00\x00", 5),                          // a value that runs past the end
        std::string("\x2a\x02\x08", 3),                                  // a value longer than the frame
        std::string("\x2a\x02\x38\x01", 4),                              // an unknown field in a value
        line.substr(0, line.size() - 3),
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(encoded(decode(bytes)), encoded(detail::decodeBySchema(bytes))) << testing::PrintToString(bytes);
    EXPECT_TRUE(wire_format::readPlain(line)) << "a line is read without the schema's parser";
}

TEST(Frames, TheSchemasParserReadsEveryFieldAsWritten)
{
    const Frame frame{.kind = FrameKind::Done,
                      .request = 9,
                      .channel = 2,
                      .message = Message("m", 1),
                      .version = 1,
                      .id = "id",
                      .type = "type",
                      .text = "text",
                      .visible = true,
                      .data = {{"a", "1"}, {"b", ""}},
                      .joinData = {{"first_name", "Ann"}},
                      .offset = 3,
                      .limit = 2147483647,
                      .rooms = {{"r1", "Zolvane9", {{"gameRoomId", "0"}}, 4}, {"r2", "Zolvane9", {}, 0}},
                      .record = std::map<std::string, Value>{{"gold", 1000}, {"name", std::string("Ann")}},
                      .partner = "partner",
                      .segments = {"platform:android", ""}};
    const auto read = detail::decodeBySchema(encode(frame));
    ASSERT_TRUE(read);
    EXPECT_EQ(encode(*read), encode(frame));
    EXPECT_EQ(read->rooms.size(), 2U);
    EXPECT_EQ(read->segments.size(), 2U);
    EXPECT_EQ(read->record->at("name"), Value(std::string("Ann")));
}

TEST(Frames, PiecesEncodedOnTheirOwnAreThoseOfTheWholeFrame)
{
    const Message line("lineDraw", 1.5, -3, 7U, "é");
    EXPECT_EQ(encodeMessage(3, line), encode({.channel = 3, .message = line}));
    const std::vector<RoomInfo> rooms{{"r1", "Zolvane9", {{"gameRoomId", "0"}, {"started", "_"}}, 7}};
    for (const std::uint32_t request : {0U, 1U, 300U})
        EXPECT_EQ(encodeListing(request, encodeRooms(rooms)),
                  encode({.kind = FrameKind::Done, .request = request, .rooms = rooms}));
}

} // namespace protocol
