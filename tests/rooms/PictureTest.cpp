/*
 * Runs isJpegOf over a table of pictures and compares its verdict with the expected one. The jpeg
 * helper makes a good picture and, through its parameters, those of a wrong size, frame kind or
 * length; the rest are edits of the good one's bytes.
 */
#include "server/rules/Picture.h"
#include "rooms/Pictures.h"

#include <gtest/gtest.h>

namespace server::testing {
namespace {

using protocol::Bytes;

const Rules::Picture CANVAS{.width = 706, .height = 492, .bytes = 4096};

/// The bytes with others put in at `at`.
Bytes inserted(Bytes bytes, std::size_t at, const Bytes& more)
{
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
    return bytes;
}

TEST(PictureTest, OnlyAWholeJpegOfTheRuledSizeAndBytesPasses)
{
    // 29 bytes: 2 for the start, 19 for the frame, 4 for the scan's header, 2 of scan and 2 for
    // the end.
    const Bytes good = jpeg(706, 492);
    // The segments that an encoder writes before the frame: its application header and a huffman table.
    const Bytes headers{0xFF, 0xE0, 0x00, 0x07, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xC4, 0x00, 0x03, 0x00};
    // The frame header's length, after the start of image and the frame's marker.
    Bytes cutFrame = good;
    // The length's low byte drops from 17 to 7, too little to hold the frame's fields.
    cutFrame[5] = 0x07;
    Bytes longSegment = good;
    // Now the segment claims 255 bytes in a picture of 29.
    longSegment[5] = 0xFF;
    const Bytes cutEnd(good.begin(), good.end() - 1);
    Bytes noStart = good;
    noStart[1] = 0xD9;
    // For the limit, 4096 - 29 + 2 = 4069 bytes of scan make a picture of exactly 4096 bytes, and
    // 4070 make 4097.
    const struct {
        const char* what;
        Bytes bytes;
        bool passes;
    } cases[] = {
        {"the canvas's size", good, true},
        {"a progressive frame", jpeg(706, 492, 2, 0xC2), true},
        {"headers and a huffman table before the frame", inserted(good, 2, headers), true},
        {"the bytes allowed", jpeg(706, 492, static_cast<std::size_t>(CANVAS.bytes) - good.size() + 2), true},
        {"a byte more", jpeg(706, 492, static_cast<std::size_t>(CANVAS.bytes) - good.size() + 3), false},
        {"a pixel narrower", jpeg(705, 492), false},
        {"a pixel taller", jpeg(706, 493), false},
        {"width and height swapped", jpeg(492, 706), false},
        {"the report's size", jpeg(271, 181), false},
        {"a scan before any frame", inserted(good, 2, {0xFF, 0xDA, 0x00, 0x02}), false},
        {"only a huffman table where the frame belongs", jpeg(706, 492, 2, 0xC4), false},
        {"a frame header too short for its size", cutFrame, false},
        {"a segment longer than the picture", longSegment, false},
        {"a stray byte between segments", inserted(good, 2, {0x00}), false},
        {"the end of image cut off", cutEnd, false},
        {"no start of image", noStart, false},
        {"nothing", {}, false},
    };
    for (const auto& picture : cases)
        EXPECT_EQ(isJpegOf(picture.bytes, CANVAS), picture.passes) << picture.what;
}

} // namespace
} // namespace server::testing
