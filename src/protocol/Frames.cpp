/*
 * Turns frames into bytes and back. Writing is left to wire_format; reading tries its readPlain()
 * first and hands what that declines to the generated protobuf parser, whose result fromWire()
 * copies into a Frame. decodeFromClient() also enforces the limits on a client's input, while
 * decode() and decodeBySchema() check only that the bytes can be read.
 */
#include "protocol/Frames.h"

#include "protocol/Limits.h"
#include "protocol/WireFormat.h"

#include "wire.pb.h"

namespace protocol {
namespace {

// fromWire() casts the wire's kind straight to FrameKind, so both enums must number their kinds
// alike; this ties their last values together.
static_assert(static_cast<int>(FrameKind::Failed) == wire::Kind_MAX);

Value read(const wire::Value& value)
{
    switch (value.kind_case()) {
    case wire::Value::kNatural:
        return value.natural();
    case wire::Value::kReal:
        return value.real();
    case wire::Value::kFlag:
        return value.flag();
    case wire::Value::kText:
        return value.text();
    case wire::Value::kData:
        return Bytes(value.data().begin(), value.data().end());
    // Takes integers and also a value with no kind set, which reads as 0.
    default:
        return value.integer();
    }
}

void readResults(const wire::Frame& in, Frame& frame)
{
    for (const auto& room : in.rooms())
        frame.rooms.push_back({room.id(), room.type(), {room.data().begin(), room.data().end()}, room.online_users()});
    // Without a record the optional stays empty, which keeps "no record" apart from a record with
    // no fields.
    if (!in.has_record())
        return;
    frame.record.emplace();
    for (const auto& [name, value] : in.record().fields())
        frame.record->emplace(name, read(value));
}

bool fitsPairs(const google::protobuf::Map<std::string, std::string>& pairs)
{
    return pairs.size() <= limits::PAIRS && std::ranges::all_of(pairs, [](const auto& pair) {
               return pair.first.size() <= limits::NAME_BYTES && pair.second.size() <= limits::TOKEN_BYTES;
           });
}

// Only texts and data vary in length, so values of other kinds always fit.
bool fitsValue(const wire::Value& value)
{
    return value.kind_case() == wire::Value::kText   ? value.text().size() <= limits::TEXT_BYTES
           : value.kind_case() == wire::Value::kData ? value.data().size() <= limits::PICTURE_BYTES
                                                     : true;
}

/// Why a client's frame is out of bounds, or nothing.
std::string_view problemWith(const wire::Frame& in)
{
    using namespace limits;
    // The bounds are inclusive: a name of 64 bytes passes and one of 65 is refused.
    if (in.message_type().size() > NAME_BYTES || in.id().size() > NAME_BYTES || in.type().size() > NAME_BYTES)
        return "A name is too long";
    if (in.text().size() > TOKEN_BYTES || in.partner().size() > NAME_BYTES)
        return "A text is too long";
    // Protobuf's counts are signed, hence the casts of the limits.
    if (in.segments_size() > static_cast<int>(PAIRS) ||
        !std::ranges::all_of(in.segments(), [](const std::string& segment) { return segment.size() <= NAME_BYTES; }))
        return "Too many segments";
    if (!fitsPairs(in.data()) || !fitsPairs(in.join_data()))
        return "Too much room data";
    if (in.values_size() > static_cast<int>(CLIENT_VALUES) || !std::ranges::all_of(in.values(), fitsValue))
        return "Too many or too large values";
    if (in.rooms_size() > 0 || in.has_record())
        return "Only the server answers with rooms and records";
    return {};
}

/// The same bounds for a frame read without the schema's parser, which has nothing but a message.
std::string_view problemWith(const Message& message)
{
    using namespace limits;
    if (message.type().size() > NAME_BYTES)
        return "A name is too long";
    // get_if() gives null for another kind, so numbers and flags pass both tests.
    const auto fits = [](const Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        const auto* bytes = std::get_if<Bytes>(&value);
        return (!text || text->size() <= TEXT_BYTES) && (!bytes || bytes->size() <= PICTURE_BYTES);
    };
    if (message.size() > CLIENT_VALUES || !std::ranges::all_of(message.values(), fits))
        return "Too many or too large values";
    return {};
}

// The kind is cast without a check, so callers must have passed it through Kind_IsValid() first.
Frame fromWire(const wire::Frame& in)
{
    // Designated initializers must follow the order in which Frame declares its members; values,
    // partner, segments, rooms and record are filled in afterwards.
    Frame frame{.kind = static_cast<FrameKind>(in.kind()),
                .request = in.request(),
                .channel = in.channel(),
                .message = Message(in.message_type()),
                .version = in.version(),
                .id = in.id(),
                .type = in.type(),
                .text = in.text(),
                .visible = in.visible(),
                .data = Pairs(in.data().begin(), in.data().end()),
                .joinData = Pairs(in.join_data().begin(), in.join_data().end()),
                .offset = in.offset(),
                .limit = in.limit()};
    for (const auto& value : in.values())
        frame.message.add(read(value));
    frame.partner = in.partner();
    frame.segments.assign(in.segments().begin(), in.segments().end());
    readResults(in, frame);
    return frame;
}

} // namespace

ClientFrame decodeFromClient(std::string_view bytes, std::size_t maxBytes)
{
    // Otherwise every bad text that a client sends would write a line to the log.
    [[maybe_unused]] static auto* const previousHandler = google::protobuf::SetLogHandler(nullptr);
    // Every return gives this one, which is made in place: a frame is large, and each line of a drawing comes here.
    ClientFrame decoded;
    // Drops whatever was read, so a result holds either a frame or a problem, not both.
    const auto refuse = [&decoded](std::string_view problem) {
        decoded.frame.reset();
        decoded.problem = problem;
    };
    // Tested before any parsing, so an oversized frame costs no more than this comparison.
    if (bytes.size() > maxBytes) {
        refuse("The frame is too large");
        return decoded;
    }
    // If readPlain() declines, whatever it left in the frame is overwritten or reset below.
    if (wire_format::readPlain(bytes, decoded.frame.emplace())) {
        if (const auto problem = problemWith(decoded.frame->message); !problem.empty())
            refuse(problem);
        return decoded;
    }
    wire::Frame in;
    // A parse can succeed with a kind number that the schema does not name, so the kind is checked
    // separately.
    if (!in.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !wire::Kind_IsValid(in.kind()))
        refuse("The frame is unreadable");
    else if (const auto problem = problemWith(in); !problem.empty())
        refuse(problem);
    else
        decoded.frame = fromWire(in);
    return decoded;
}

std::string encode(const Frame& frame)
{
    return wire_format::write(frame);
}

// Writes from the caller's message directly, which spares building a Frame and copying the values
// into it.
std::string encodeMessage(std::uint32_t channel, const Message& message)
{
    std::string out;
    wire_format::writeMessage(out, channel, message);
    return out;
}

std::string encodeRooms(const std::vector<RoomInfo>& rooms)
{
    std::string out;
    wire_format::writeRooms(out, rooms);
    return out;
}

std::string encodeListing(std::uint32_t request, std::string_view rooms)
{
    std::string out;
    // The extra 8 bytes are for the head; the string still grows if they do not suffice.
    out.reserve(rooms.size() + 8);
    wire_format::writeHead(out, {.kind = FrameKind::Done, .request = request});
    // Encoded protobuf fields may simply follow one another, so the shared bytes are appended to
    // the head unchanged.
    out += rooms;
    return out;
}

std::optional<Frame> decode(std::string_view bytes)
{
    // An empty result means only that the quick reader declined; the schema's parser decides
    // whether the bytes are a frame.
    if (auto plain = wire_format::readPlain(bytes))
        return plain;
    return detail::decodeBySchema(bytes);
}

namespace detail {

std::optional<Frame> decodeBySchema(std::string_view bytes)
{
    wire::Frame in;
    // Unreadable bytes and an unknown kind give the same empty result, with no reason attached.
    if (!in.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !wire::Kind_IsValid(in.kind()))
        return std::nullopt;
    return fromWire(in);
}

} // namespace detail

} // namespace protocol
