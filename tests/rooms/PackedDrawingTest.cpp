/*
 * Checks that a PackedDrawing gives back the lines and stencils added to it, in their order and
 * with no bit changed. Each test builds a vector of elements, feeds it in through add, reads it
 * back with elements() and compares the two vectors as encoded messages. The input goes from
 * picked extremes through imitated strokes to random bits, and the generators have fixed seeds so
 * that a failure can be repeated. The second test clears a filled drawing and expects what is
 * added next to read back as if nothing had come before.
 */
#include "server/rooms/PackedDrawing.h"

#include "protocol/Frames.h"
#include "protocol/messages/Layout.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <random>

namespace server::testing {
namespace {

using protocol::drawing::InRoundJoin;
using protocol::drawing::RecordedLine;
using protocol::drawing::RecordedStencil;
using Element = PackedDrawing::Element;
using Real = std::numeric_limits<double>;

/// The late joiner's message as it goes on the wire, so that every bit of every value counts.
std::string onTheWire(const std::vector<Element>& elements)
{
    // Both sides of a comparison get the same header values here, so only the elements can make
    // the strings differ. Comparing doubles with == would not do: NaN differs from itself, and 0.0
    // equals -0.0.
    return protocol::encodeMessage(1, protocol::toMessage(InRoundJoin{12.5, 2, 3, elements}));
}

// The generic lambda lets the type that each variant holds choose the overload of add.
void add(PackedDrawing& drawing, const std::vector<Element>& elements)
{
    for (const auto& element : elements)
        std::visit([&](const auto& record) { drawing.add(record); }, element);
}

std::vector<Element> packedAndRead(const std::vector<Element>& elements)
{
    PackedDrawing drawing;
    add(drawing, elements);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_EQ(drawing.size(), std::ssize(elements));
    return drawing.elements();
}

/// Strokes as a hand draws them: a press, then segments that each begin where the last ended, at about 60 a second,
/// in a view of an odd width.
std::vector<Element> strokes(int lines, std::mt19937_64& random)
{
    std::vector<Element> elements;
    std::uniform_real_distribution<double> place(0, 706);
    std::uniform_real_distribution<double> step(-6, 6);
    double x = 0;
    double y = 0;
    double ms = 0;
    for (int line = 0; line < lines; ++line) {
        const bool press = line % 120 == 0;
        const double nextX = press ? place(random) : x + step(random);
        const double nextY = press ? place(random) : y + step(random);
        // The time starts again at 0 with each press and then grows by 16 or 17.
        ms = press ? 0 : ms + 16 + static_cast<double>(random() % 2);
        // Dividing by 706.25 gives fractions that seldom end in binary, so the low bits of the
        // doubles are in use too. The walk is not clamped, so a stroke may leave the range from 0
        // to 1.
        const auto width = [](double at) { return at / 706.25; };
        elements.emplace_back(RecordedLine{0, ms, width(press ? nextX : x), width(press ? nextY : y), width(nextX),
                                           width(nextY), static_cast<std::uint32_t>(line / 600 * 0x111111),
                                           line / 1000 % 2 ? 32.0 : 8.0, line / 3000 % 4});
        x = nextX;
        y = nextY;
    }
    return elements;
}

TEST(PackedDrawingTest, EveryLineAndStencilComesBackBitForBitWhateverItsValues)
{
    // Both zeros, the ends of the range, subnormals, whole numbers from 2^53 up, infinities and
    // two NaNs. The last NaN has its sign bit set and its quiet bit clear, so it shows whether the
    // payload of a NaN survives.
    const double extremes[] = {0.0,
                               -0.0,
                               1.0,
                               0.1,
                               -0.5,
                               Real::max(),
                               Real::lowest(),
                               Real::min(),
                               Real::denorm_min(),
                               -Real::denorm_min(),
                               Real::epsilon(),
                               9007199254740992.0,
                               9007199254740993.0 * 2,
                               -9007199254740992.0,
                               4294967295.0,
                               123.456,
                               Real::infinity(),
                               -Real::infinity(),
                               Real::quiet_NaN(),
                               std::bit_cast<double>(std::uint64_t{0xFFF0'0000'0000'0001})};
    const std::uint32_t colors[] = {0, 1, 0xFFFFFF, 0x80000000, 0xFFFFFFFF};
    const int brushes[] = {0, -1, 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};

    std::vector<Element> elements;
    // Each extreme in each field, after lines that share it and after lines that do not.
    for (std::size_t index = 0; index < std::size(extremes); ++index) {
        const double value = extremes[index];
        // The partner is 7 places on in the 20 values, wrapping round, so no value is paired with
        // itself: index 15, 123.456, goes with index 2, 1.0.
        const double other = extremes[(index + 7) % std::size(extremes)];
        const std::uint32_t color = colors[index % std::size(colors)];
        const int brush = brushes[index % std::size(brushes)];
        const int otherBrush = brushes[(index + 3) % std::size(brushes)];
        for (const double ms : {value, value, 0.0, 17.0, value})
            elements.emplace_back(RecordedLine{0, ms, value, other, value, other, color, value, brush});
        // This line departs from the ones before it in colour and brush. The colour is unsigned,
        // so 0xFFFFFFFF + 1 wraps to 0.
        elements.emplace_back(RecordedLine{0, 33.0, other, value, value, other, color + 1, other, otherBrush});
        elements.emplace_back(RecordedStencil{1, {brush, value, other, -value, value}});
        // Takes up the earlier colour, size and brush again, after a line with others and a
        // stencil in between.
        elements.emplace_back(RecordedLine{0, 34.0, value, value, other, other, color, value, brush});
    }
    EXPECT_EQ(onTheWire(packedAndRead(elements)), onTheWire(elements));

    // Whole turns at the limit of elements, over many blocks: hands' strokes, and noise in every bit.
    std::mt19937_64 random(20250101);
    const auto handDrawn = strokes(12'000, random);
    EXPECT_EQ(onTheWire(packedAndRead(handDrawn)), onTheWire(handDrawn));
    std::vector<Element> noise;
    for (int line = 0; line < 12'000; ++line) {
        // Any 64 bits make a double, so NaNs and subnormals turn up as well. Braced initialisers
        // are evaluated from left to right, which keeps each draw in the same field on every run.
        const auto real = [&] { return std::bit_cast<double>(random()); };
        if (line % 50 == 0)
            noise.emplace_back(RecordedStencil{1, {static_cast<int>(random()), real(), real(), real(), real()}});
        else
            noise.emplace_back(RecordedLine{0, real(), real(), real(), real(), real(),
                                            static_cast<std::uint32_t>(random()), real(), static_cast<int>(random())});
    }
    EXPECT_EQ(onTheWire(packedAndRead(noise)), onTheWire(noise));
}

TEST(PackedDrawingTest, AClearedDrawingStartsAfreshAndHoldsOnlyWhatCameAfter)
{
    std::mt19937_64 random(7);
    const auto before = strokes(5'000, random);
    const auto after = strokes(300, random);
    PackedDrawing drawing;
    add(drawing, before);
    drawing.clear();
    EXPECT_EQ(drawing.size(), 0);
    EXPECT_TRUE(drawing.elements().empty());
    add(drawing, after);
    // Anything carried over the clear, such as a previous line to compare with, would show in the
    // first elements here.
    EXPECT_EQ(onTheWire(drawing.elements()), onTheWire(after));
}

} // namespace
} // namespace server::testing
