#include "server/rooms/PackedDrawing.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace server {
namespace {

using protocol::drawing::RecordedLine;
using protocol::drawing::RecordedStencil;

/// The first byte of a record. Unless it says otherwise, a line begins where the line before ended, its time is a
/// step from that line's, and its colour, size and brush are that line's.
enum Head : std::uint8_t { STENCIL = 1, OWN_MS = 2, NEW_COLOR = 4, NEW_SIZE = 8, NEW_BRUSH = 16, NEW_START = 32 };

/// A line's head, two coordinates of eight bytes with their length byte each, and every other field at its longest.
constexpr std::size_t LONGEST_RECORD = 1 + 8 + 2 * (1 + 16) + 5 + 8 + 5;

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

/// A whole number of milliseconds, which a step between two of them keeps exact.
bool isWhole(double ms)
{
    constexpr double EXACT = 9007199254740992.0; // 2^53
    return std::trunc(ms) == ms && std::abs(ms) <= EXACT && !(ms == 0 && std::signbit(ms));
}

std::uint64_t zigzag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t unzigzag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

/// Builds one record before it goes into a block.
class Writer {
public:
    void byte(std::uint8_t value) { m_bytes[m_size++] = value; }
    void varint(std::uint64_t value)
    {
        for (; value >= 0x80; value >>= 7)
            byte(static_cast<std::uint8_t>(value | 0x80));
        byte(static_cast<std::uint8_t>(value));
    }
    void raw(std::uint64_t value, std::size_t bytes)
    {
        for (std::size_t index = 0; index < bytes; ++index)
            byte(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    void real(double value) { raw(bitsOf(value), 8); }
    /// Two numbers as the bits in which each differs from its reference, without their leading zero bytes: the
    /// points of a stroke lie close together, and where a segment begins is where the one before it ended.
    void pair(double first, double firstReference, double second, double secondReference)
    {
        const std::uint64_t a = bitsOf(first) ^ bitsOf(firstReference);
        const std::uint64_t b = bitsOf(second) ^ bitsOf(secondReference);
        const auto length = [](std::uint64_t bits) { return static_cast<std::size_t>(8 - std::countl_zero(bits) / 8); };
        byte(static_cast<std::uint8_t>(length(a) | length(b) << 4));
        raw(a, length(a));
        raw(b, length(b));
    }

    const std::uint8_t* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

private:
    std::array<std::uint8_t, LONGEST_RECORD> m_bytes{};
    std::size_t m_size = 0;
};

} // namespace

/// Walks the records of the blocks in order, knowing the line before as the writer knew it.
class PackedDrawing::Reader {
public:
    explicit Reader(const std::vector<std::unique_ptr<Block>>& blocks) : m_blocks(blocks) {}

    Element next()
    {
        if (m_at == m_blocks[m_block]->used) {
            ++m_block;
            m_at = 0;
        }
        const std::uint8_t head = byte();
        if (head & STENCIL) {
            RecordedStencil stencil;
            stencil.stencil.stencil = static_cast<int>(unzigzag(varint()));
            for (double* field : {&stencil.stencil.a, &stencil.stencil.d, &stencil.stencil.tx, &stencil.stencil.ty})
                *field = real();
            return stencil;
        }
        RecordedLine line = m_last;
        // The step is added as an integer: as a double it may not be exact, though the sum is.
        line.ms =
            (head & OWN_MS) ? real() : static_cast<double>(static_cast<std::int64_t>(m_last.ms) + unzigzag(varint()));
        line.x1 = m_last.x2;
        line.y1 = m_last.y2;
        if (head & NEW_START)
            pair(line.x1, m_last.x2, line.y1, m_last.y2);
        pair(line.x2, line.x1, line.y2, line.y1);
        if (head & NEW_COLOR)
            line.color = static_cast<std::uint32_t>(varint());
        if (head & NEW_SIZE)
            line.size = real();
        if (head & NEW_BRUSH)
            line.brush = static_cast<int>(unzigzag(varint()));
        m_last = line;
        return line;
    }

private:
    std::uint8_t byte() { return m_blocks[m_block]->bytes[m_at++]; }
    std::uint64_t varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & 0x7F) << shift;
            if (!(next & 0x80))
                return value;
        }
    }
    std::uint64_t raw(std::size_t bytes)
    {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < bytes; ++index)
            value |= static_cast<std::uint64_t>(byte()) << (8 * index);
        return value;
    }
    double real() { return std::bit_cast<double>(raw(8)); }
    void pair(double& first, double firstReference, double& second, double secondReference)
    {
        const std::uint8_t lengths = byte();
        first = std::bit_cast<double>(raw(lengths & 0xF) ^ bitsOf(firstReference));
        second = std::bit_cast<double>(raw(lengths >> 4) ^ bitsOf(secondReference));
    }

    const std::vector<std::unique_ptr<Block>>& m_blocks;
    std::size_t m_block = 0;
    std::size_t m_at = 0;
    RecordedLine m_last;
};

void PackedDrawing::add(const RecordedLine& line)
{
    Writer record;
    const bool stepped = isWhole(line.ms) && isWhole(m_last.ms);
    const bool newColor = line.color != m_last.color;
    const bool newSize = bitsOf(line.size) != bitsOf(m_last.size);
    const bool newBrush = line.brush != m_last.brush;
    const bool newStart = bitsOf(line.x1) != bitsOf(m_last.x2) || bitsOf(line.y1) != bitsOf(m_last.y2);
    record.byte(static_cast<std::uint8_t>((stepped ? 0 : OWN_MS) | (newColor ? NEW_COLOR : 0) |
                                          (newSize ? NEW_SIZE : 0) | (newBrush ? NEW_BRUSH : 0) |
                                          (newStart ? NEW_START : 0)));
    if (stepped)
        record.varint(zigzag(static_cast<std::int64_t>(line.ms) - static_cast<std::int64_t>(m_last.ms)));
    else
        record.real(line.ms);
    if (newStart)
        record.pair(line.x1, m_last.x2, line.y1, m_last.y2);
    record.pair(line.x2, line.x1, line.y2, line.y1);
    if (newColor)
        record.varint(line.color);
    if (newSize)
        record.real(line.size);
    if (newBrush)
        record.varint(zigzag(line.brush));
    store(record.data(), record.size());
    m_last = line;
}

void PackedDrawing::add(const RecordedStencil& stencil)
{
    Writer record;
    record.byte(STENCIL);
    record.varint(zigzag(stencil.stencil.stencil));
    for (const double field : {stencil.stencil.a, stencil.stencil.d, stencil.stencil.tx, stencil.stencil.ty})
        record.real(field);
    store(record.data(), record.size());
}

void PackedDrawing::clear()
{
    m_blocks.clear();
    m_count = 0;
    m_last = {};
}

std::vector<PackedDrawing::Element> PackedDrawing::elements() const
{
    std::vector<Element> elements;
    elements.reserve(static_cast<std::size_t>(m_count));
    Reader reader(m_blocks);
    for (int index = 0; index < m_count; ++index)
        elements.push_back(reader.next());
    return elements;
}

void PackedDrawing::store(const std::uint8_t* record, std::size_t size)
{
    if (m_blocks.empty() || m_blocks.back()->used > Block::BYTES - LONGEST_RECORD)
        m_blocks.push_back(std::make_unique<Block>());
    Block& block = *m_blocks.back();
    std::memcpy(block.bytes.data() + block.used, record, size);
    block.used += size;
    ++m_count;
}

} // namespace server
