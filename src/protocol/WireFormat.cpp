/*
 * Encodes frames by hand in the Protocol Buffers wire format and decodes the simple ones. `write`
 * fills one string from front to back: `writeHead`, then `writeRooms`, then the fields numbered
 * after the rooms. Most nested messages are built in a scratch string by `putNested`; values are
 * measured first so that a `Cursor` can fill the output directly, which means that the size
 * functions and the writing functions must agree byte for byte. Reading is one loop in `readPlain`
 * over a `Reader`, which eats its way through a view of the input and gives up with false at
 * whatever it does not handle.
 */
#include "protocol/WireFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace protocol::wire_format {
namespace {

// The field numbers of wire.proto.
enum FrameField : std::uint32_t {
    // The numbers run on from 1, so an enumerator put in the middle would renumber all those after
    // it. Up to 15 a tag fits in one byte; SEGMENTS, which is 18, gives 18 << 3 | 2 = 146 and
    // takes two.
    KIND = 1,
    REQUEST,
    CHANNEL,
    MESSAGE_TYPE,
    VALUES,
    VERSION,
    ID,
    TYPE,
    TEXT,
    VISIBLE,
    DATA,
    JOIN_DATA,
    OFFSET,
    LIMIT,
    ROOMS,
    RECORD,
    PARTNER,
    SEGMENTS,
};
// Each number must stay below 16, as `valueSize` counts one byte for the tag.
enum ValueField : std::uint32_t { INTEGER = 1, NATURAL, REAL, FLAG, TEXT_VALUE, BYTES };
enum RoomField : std::uint32_t { ROOM_ID = 1, ROOM_TYPE, ROOM_DATA, ONLINE_USERS };
// A map entry travels as a nested message, with its key in field 1 and its value in field 2.
constexpr std::uint32_t ENTRY_KEY = 1;
constexpr std::uint32_t ENTRY_VALUE = 2;
constexpr std::uint32_t RECORD_FIELDS = 1;

// The low three bits of a tag, which tell a reader where the payload ends; LENGTH is followed by a
// byte count.
enum WireType : std::uint32_t { VARINT = 0, FIXED64 = 1, LENGTH = 2 };

// It is constexpr so that it can label the cases of the readers' switches. VALUES with LENGTH
// gives 5 << 3 | 2 = 42.
constexpr std::uint32_t tag(std::uint32_t field, WireType type)
{
    return field << 3 | type;
}

// Seven bits to a byte, lowest first, with the top bit set on each byte but the last: 300 becomes
// 0xAC 0x02.
void putVarint(std::string& out, std::uint64_t value)
{
    // Tags, lengths and small numbers: nearly every varint.
    if (value < 0x80) {
        out += static_cast<char>(value);
        return;
    }
    // 64 bits in groups of seven need at most ten bytes.
    std::array<char, 10> bytes; // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    std::size_t size = 0;
    while (value >= 0x80) {
        bytes[size++] = static_cast<char>(value | 0x80);
        value >>= 7;
    }
    bytes[size++] = static_cast<char>(value);
    out.append(bytes.data(), size);
}

std::size_t varintSize(std::uint64_t value)
{
    // The significant bits divided by seven, rounded up. `| 1` lets 0 count as one bit, since it
    // still takes a byte. 127 gives (7 + 6) / 7 = 1 and 128 gives (8 + 6) / 7 = 2.
    return static_cast<std::size_t>(std::bit_width(value | 1) + 6) / 7;
}

void putTag(std::string& out, std::uint32_t field, WireType type)
{
    putVarint(out, tag(field, type));
}

/// A number of the schema's proto3 kind: left out when it is 0.
void putNumber(std::string& out, std::uint32_t field, std::uint64_t value)
{
    if (value == 0)
        return;
    putTag(out, field, VARINT);
    putVarint(out, value);
}

// Writes the field even when it is empty, which map entries and segments need.
void putBytes(std::string& out, std::uint32_t field, std::string_view bytes)
{
    putTag(out, field, LENGTH);
    putVarint(out, bytes.size());
    out += bytes;
}

/// A text of the schema's proto3 kind: left out when it is empty.
void putText(std::string& out, std::uint32_t field, std::string_view text)
{
    if (!text.empty())
        putBytes(out, field, text);
}

/// A nested message, written into its own buffer first, as its length comes before it.
template <class Write>
void putNested(std::string& out, std::uint32_t field, Write write)
{
    std::string nested;
    write(nested);
    putBytes(out, field, nested);
}

// An empty key or value is still written. The pair "a" and "b" makes an entry of six bytes: a tag,
// a length and a letter, twice.
void putPairs(std::string& out, std::uint32_t field, const Pairs& pairs)
{
    for (const auto& pair : pairs)
        putNested(out, field, [&](std::string& entry) {
            putBytes(entry, ENTRY_KEY, pair.first);
            putBytes(entry, ENTRY_VALUE, pair.second);
        });
}

// Moves the sign into the lowest bit so that small negative numbers stay short: -1 becomes 1, 1
// becomes 2 and -3 becomes 5. The right shift spreads the sign, so the XOR flips every bit of a
// negative number and none of the others.
std::uint32_t zigzag(std::int32_t integer)
{
    return (static_cast<std::uint32_t>(integer) << 1) ^ static_cast<std::uint32_t>(integer >> 31);
}

/// Writes into room made beforehand. A message's values are most of what a room sends, so they are written this way,
/// their sizes worked out first.
class Cursor {
public:
    explicit Cursor(char* at) : m_at(at) {}

    // Must give the same bytes as `putVarint`, and as many as `varintSize` says.
    void varint(std::uint64_t value)
    {
        while (value >= 0x80) {
            *m_at++ = static_cast<char>(value | 0x80);
            value >>= 7;
        }
        *m_at++ = static_cast<char>(value);
    }
    // Lowest byte first whatever the host's byte order, so 1.0 goes out as six zero bytes, 0xF0
    // and 0x3F.
    void fixed64(std::uint64_t bits)
    {
        for (int shift = 0; shift < 64; shift += 8)
            *m_at++ = static_cast<char>(bits >> shift);
    }
    void bytes(std::string_view piece)
    {
        std::copy(piece.begin(), piece.end(), m_at);
        m_at += piece.size();
    }

private:
    // The next byte to write. The cursor does not know where its room ends, so the caller must
    // have made exactly as many bytes as will be written.
    char* m_at;
};

// A view of the same bytes, not a copy, so it must not outlive them.
std::string_view asText(const Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// What a value's nested message holds: the tag of its one field and what follows it.
std::size_t valueSize(const Value& value)
{
    // Each sum must match what `Writer` in `putValue` emits for that kind. The integer -1 takes 2
    // bytes, a double 9 and the text "abc" 1 + 1 + 3 = 5.
    struct Size {
        std::size_t operator()(std::int32_t integer) const { return 1 + varintSize(zigzag(integer)); }
        std::size_t operator()(std::uint32_t natural) const { return 1 + varintSize(natural); }
        std::size_t operator()(double) const { return 1 + 8; }
        std::size_t operator()(bool) const { return 1 + 1; }
        std::size_t operator()(const std::string& text) const { return 1 + varintSize(text.size()) + text.size(); }
        std::size_t operator()(const Bytes& bytes) const { return 1 + varintSize(bytes.size()) + bytes.size(); }
    };
    return std::visit(Size{}, value);
}

// The whole field, given the size of its payload: a double in VALUES takes 1 + 1 + 9 = 11 bytes.
std::size_t fieldSize(std::uint32_t field, std::size_t size)
{
    return varintSize(tag(field, LENGTH)) + varintSize(size) + size;
}

/// A value as a nested message of the given field. The chosen field of its oneof is written even when it holds 0.
void putValue(Cursor& out, std::uint32_t field, const Value& value, std::size_t size)
{
    out.varint(tag(field, LENGTH));
    // The length goes out before the payload, so `size` must be `valueSize(value)`; with another
    // number a reader would misplace the end of the value.
    out.varint(size);
    struct Writer {
        Cursor& out;

        void operator()(std::int32_t integer) const
        {
            out.varint(tag(INTEGER, VARINT));
            out.varint(zigzag(integer));
        }
        void operator()(std::uint32_t natural) const
        {
            out.varint(tag(NATURAL, VARINT));
            out.varint(natural);
        }
        void operator()(double real) const
        {
            out.varint(tag(REAL, FIXED64));
            out.fixed64(std::bit_cast<std::uint64_t>(real));
        }
        void operator()(bool flag) const
        {
            out.varint(tag(FLAG, VARINT));
            out.varint(flag ? 1 : 0);
        }
        void operator()(const std::string& text) const { piece(TEXT_VALUE, text); }
        void operator()(const Bytes& data) const { piece(BYTES, asText(data)); }
        void piece(std::uint32_t inner, std::string_view bytes) const
        {
            out.varint(tag(inner, LENGTH));
            out.varint(bytes.size());
            out.bytes(bytes);
        }
    };
    std::visit(Writer{out}, value);
}

// For a value inside a string that is built piece by piece, such as an entry of a record.
void putValue(std::string& out, std::uint32_t field, const Value& value)
{
    const std::size_t size = valueSize(value);
    const std::size_t start = out.size();
    out.resize(start + fieldSize(field, size));
    // The pointer is taken after the resize, which may move the string's buffer.
    Cursor cursor(out.data() + start);
    putValue(cursor, field, value, size);
}

/// Reads the schema's fields as its parser does, or reports that it is not sure to.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_bytes.empty(); }

    /// At most 32 bits: the parser cuts a longer number to its low bits, which is left to it.
    bool varint(std::uint32_t& value)
    {
        // Tags, lengths and small numbers: nearly every varint.
        if (!m_bytes.empty() && static_cast<std::uint8_t>(m_bytes.front()) < 0x80) {
            value = static_cast<std::uint8_t>(m_bytes.front());
            m_bytes.remove_prefix(1);
            return true;
        }
        value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (m_bytes.empty())
                return false;
            const auto byte = static_cast<std::uint8_t>(m_bytes.front());
            m_bytes.remove_prefix(1);
            // The fifth byte supplies only bits 28 to 31. Above 0x0f it would carry a bit beyond
            // the 32nd or announce a sixth byte.
            if (shift == 28 && byte > 0x0f)
                return false;
            value |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool fixed64(std::uint64_t& value)
    {
        if (m_bytes.size() < 8)
            return false;
        value = 0;
        // The wire has the lowest byte first, so a little-endian host can copy it as it is; any
        // other builds the number from the last byte down.
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&value, m_bytes.data(), sizeof value);
        else
            for (int index = 7; index >= 0; --index)
                value = value << 8 | static_cast<std::uint8_t>(m_bytes[static_cast<std::size_t>(index)]);
        m_bytes.remove_prefix(8);
        return true;
    }

    bool length(std::string_view& piece)
    {
        std::uint32_t size = 0;
        // The size is checked before the view is cut, as `substr` would quietly shorten the piece
        // to what is there.
        if (!varint(size) || size > m_bytes.size())
            return false;
        piece = m_bytes.substr(0, size);
        m_bytes.remove_prefix(size);
        return true;
    }

    /// A text must be UTF-8, or the parser refuses the frame.
    bool text(std::string& out)
    {
        std::string_view piece;
        if (!length(piece) || !isUtf8(piece))
            return false;
        // `out` changes only once the whole text has passed.
        out.assign(piece);
        return true;
    }

private:
    /// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
    static bool isUtf8(std::string_view text)
    {
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<std::uint8_t>(text[at]);
            if (lead < 0x80) {
                ++at;
                continue;
            }
            // How many bytes follow the lead, and the range allowed for the first of them.
            std::size_t count = 0;
            std::uint8_t low = 0x80;
            std::uint8_t high = 0xbf;
            // 0xc0 and 0xc1 could only begin overlong forms, so they fall through to the refusal,
            // as do stray continuation bytes.
            if (lead >= 0xc2 && lead <= 0xdf) {
                count = 1;
            } else if (lead >= 0xe0 && lead <= 0xef) {
                count = 2;
                // After 0xe0 a byte below 0xa0 would be an overlong form; after 0xed a byte above
                // 0x9f would begin a surrogate, from U+D800 on.
                low = lead == 0xe0 ? 0xa0 : 0x80;
                high = lead == 0xed ? 0x9f : 0xbf;
            } else if (lead >= 0xf0 && lead <= 0xf4) {
                count = 3;
                // After 0xf0 a byte below 0x90 would be an overlong form; after 0xf4 a byte above
                // 0x8f would pass U+10FFFF.
                low = lead == 0xf0 ? 0x90 : 0x80;
                high = lead == 0xf4 ? 0x8f : 0xbf;
            } else {
                return false;
            }
            // `at + count` is the index of the sequence's last byte. A three-byte sequence at 0 in
            // a text of two bytes gives 0 + 2 >= 2 and is refused as cut short.
            if (at + count >= text.size())
                return false;
            for (std::size_t next = 1; next <= count; ++next) {
                const auto byte = static_cast<std::uint8_t>(text[at + next]);
                if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xbf))
                    return false;
            }
            at += count + 1;
        }
        return true;
    }

    // What is still unread: each read cuts its bytes off the front. The bytes belong to the caller
    // and must outlive the reader.
    std::string_view m_bytes;
};

/// Into a value that holds the integer 0, which is what a value that chooses nothing reads as; a later choice
/// replaces an earlier one.
bool readValue(std::string_view bytes, Value& value)
{
    Reader reader(bytes);
    while (!reader.atEnd()) {
        std::uint32_t key = 0;
        std::uint32_t number = 0;
        std::uint64_t bits = 0;
        if (!reader.varint(key))
            return false;
        // The key is compared whole, so a known field with another wire type also lands in
        // `default` and ends the reading.
        switch (key) {
        case tag(INTEGER, VARINT):
            if (!reader.varint(number))
                return false;
            // Undoes `zigzag`: `~(number & 1) + 1` is all ones for an odd number and 0 for an even
            // one, so 5 gives 2 ^ 0xffffffff, which is -3.
            value.emplace<std::int32_t>(static_cast<std::int32_t>((number >> 1) ^ (~(number & 1) + 1)));
            break;
        case tag(NATURAL, VARINT):
            if (!reader.varint(number))
                return false;
            value.emplace<std::uint32_t>(number);
            break;
        case tag(REAL, FIXED64):
            if (!reader.fixed64(bits))
                return false;
            value.emplace<double>(std::bit_cast<double>(bits));
            break;
        case tag(FLAG, VARINT):
            if (!reader.varint(number))
                return false;
            value.emplace<bool>(number != 0);
            break;
        case tag(TEXT_VALUE, LENGTH): {
            std::string text;
            if (!reader.text(text))
                return false;
            value = std::move(text);
            break;
        }
        case tag(BYTES, LENGTH): {
            std::string_view piece;
            if (!reader.length(piece))
                return false;
            value = Bytes(piece.begin(), piece.end());
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void writeMessage(std::string& out, std::uint32_t channel, const Message& message)
{
    const std::string& type = message.type();
    // The first pass measures and the second writes, and both must leave out the same fields.
    // Channel 5, type "hi" and the single integer 0 come to 2 + 4 + 4 = 10 bytes.
    std::size_t size = channel == 0 ? 0 : varintSize(tag(CHANNEL, VARINT)) + varintSize(channel);
    if (!type.empty())
        size += fieldSize(MESSAGE_TYPE, type.size());
    for (const Value& value : message.values())
        size += fieldSize(VALUES, valueSize(value));
    const std::size_t start = out.size();
    out.resize(start + size);
    Cursor cursor(out.data() + start);
    if (channel != 0) {
        cursor.varint(tag(CHANNEL, VARINT));
        cursor.varint(channel);
    }
    if (!type.empty()) {
        cursor.varint(tag(MESSAGE_TYPE, LENGTH));
        cursor.varint(type.size());
        cursor.bytes(type);
    }
    // No value is skipped, not even 0 or an empty text, as that would shift the position of those
    // after it.
    for (const Value& value : message.values())
        putValue(cursor, VALUES, value, valueSize(value));
}

void writeHead(std::string& out, const Frame& frame)
{
    putNumber(out, KIND, static_cast<std::uint32_t>(frame.kind));
    putNumber(out, REQUEST, frame.request);
    // Called here because the channel, the type and the values are fields 3 to 5, between the
    // request and the version.
    writeMessage(out, frame.channel, frame.message);
    putNumber(out, VERSION, frame.version);
    putText(out, ID, frame.id);
    putText(out, TYPE, frame.type);
    putText(out, TEXT, frame.text);
    putNumber(out, VISIBLE, frame.visible ? 1 : 0);
    putPairs(out, DATA, frame.data);
    putPairs(out, JOIN_DATA, frame.joinData);
    putNumber(out, OFFSET, frame.offset);
    putNumber(out, LIMIT, frame.limit);
}

void writeRooms(std::string& out, const std::vector<RoomInfo>& rooms)
{
    // A room with nothing set still takes a field of length 0, so the number of rooms is kept.
    for (const RoomInfo& room : rooms)
        putNested(out, ROOMS, [&](std::string& nested) {
            putText(nested, ROOM_ID, room.id);
            putText(nested, ROOM_TYPE, room.type);
            putPairs(nested, ROOM_DATA, room.data);
            putNumber(nested, ONLINE_USERS, room.onlineUsers);
        });
}

std::string write(const Frame& frame)
{
    std::string out;
    // Only a first guess that spares reallocations: 12 bytes cover any numeric value, which takes
    // 11 at most. Longer texts and the parts not counted here just make the string grow.
    out.reserve(32 + frame.message.type().size() + 12 * frame.message.size() + frame.id.size() + frame.type.size() +
                frame.text.size());
    writeHead(out, frame);
    writeRooms(out, frame.rooms);
    // A record that is present but empty is written with length 0, which keeps it apart from an
    // absent one.
    if (frame.record)
        putNested(out, RECORD, [&](std::string& record) {
            for (const auto& field : *frame.record)
                putNested(record, RECORD_FIELDS, [&](std::string& entry) {
                    putBytes(entry, ENTRY_KEY, field.first);
                    putValue(entry, ENTRY_VALUE, field.second);
                });
        });
    putText(out, PARTNER, frame.partner);
    // `putBytes` rather than `putText`, so that an empty segment keeps its place.
    for (const auto& segment : frame.segments)
        putBytes(out, SEGMENTS, segment);
    return out;
}

std::optional<Frame> readPlain(std::string_view bytes)
{
    Frame frame;
    if (!readPlain(bytes, frame))
        return std::nullopt;
    return frame;
}

bool readPlain(std::string_view bytes, Frame& frame)
{
    Reader reader(bytes);
    // Type and values are gathered apart, as the message is built from both after the last byte.
    // Fields may come in any order: a second type replaces the first, while values add up.
    std::string type;
    std::vector<Value> values;
    // A value takes two bytes or more; most messages hold a few numbers.
    values.reserve(std::min<std::size_t>(bytes.size() / 10, 16));
    while (!reader.atEnd()) {
        std::uint32_t key = 0;
        std::uint32_t number = 0;
        if (!reader.varint(key))
            return false;
        switch (key) {
        case tag(KIND, VARINT):
            // Kinds that the schema does not know are the parser's to refuse.
            if (!reader.varint(number) || number > static_cast<std::uint32_t>(FrameKind::Failed))
                return false;
            frame.kind = static_cast<FrameKind>(number);
            break;
        case tag(REQUEST, VARINT):
            if (!reader.varint(frame.request))
                return false;
            break;
        case tag(CHANNEL, VARINT):
            if (!reader.varint(frame.channel))
                return false;
            break;
        case tag(MESSAGE_TYPE, LENGTH):
            if (!reader.text(type))
                return false;
            break;
        case tag(VALUES, LENGTH): {
            std::string_view nested;
            if (!reader.length(nested))
                return false;
            // The new element is filled in place, so a nested message of length 0 leaves the
            // integer 0 in the list.
            if (!readValue(nested, values.emplace_back(std::int32_t{0})))
                return false;
            break;
        }
        default:
            return false;
        }
    }
    frame.message = Message(std::move(type), std::move(values));
    return true;
}

} // namespace protocol::wire_format
