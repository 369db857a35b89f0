#include "protocol/Frames.h"

#include "protocol/Limits.h"

#include "wire.pb.h"

namespace protocol {
namespace {

static_assert(static_cast<int>(FrameKind::Failed) == wire::Kind_MAX);

struct ValueWriter {
    wire::Value& out;

    void operator()(std::int32_t value) { out.set_integer(value); }
    void operator()(std::uint32_t value) { out.set_natural(value); }
    void operator()(double value) { out.set_real(value); }
    void operator()(bool value) { out.set_flag(value); }
    void operator()(const std::string& value) { out.set_text(value); }
    void operator()(const Bytes& value) { out.set_data(std::string(value.begin(), value.end())); }
};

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
    default:
        return value.integer();
    }
}

void writeResults(const Frame& frame, wire::Frame& out)
{
    for (const auto& room : frame.rooms) {
        auto& entry = *out.add_rooms();
        entry.set_id(room.id);
        entry.set_type(room.type);
        entry.mutable_data()->insert(room.data.begin(), room.data.end());
        entry.set_online_users(room.onlineUsers);
    }
    if (!frame.record)
        return;
    auto& fields = *out.mutable_record()->mutable_fields();
    for (const auto& [name, value] : *frame.record)
        std::visit(ValueWriter{fields[name]}, value);
}

void readResults(const wire::Frame& in, Frame& frame)
{
    for (const auto& room : in.rooms())
        frame.rooms.push_back({room.id(), room.type(), {room.data().begin(), room.data().end()}, room.online_users()});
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
    if (in.message_type().size() > NAME_BYTES || in.id().size() > NAME_BYTES || in.type().size() > NAME_BYTES)
        return "A name is too long";
    if (in.text().size() > TOKEN_BYTES || in.partner().size() > NAME_BYTES)
        return "A text is too long";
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

Frame fromWire(const wire::Frame& in)
{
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
    if (bytes.size() > maxBytes)
        return {.problem = "The frame is too large"};
    wire::Frame in;
    if (!in.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !wire::Kind_IsValid(in.kind()))
        return {.problem = "The frame is unreadable"};
    if (const auto problem = problemWith(in); !problem.empty())
        return {.problem = std::string(problem)};
    return {.frame = fromWire(in)};
}

std::string encode(const Frame& frame)
{
    wire::Frame out;
    out.set_kind(static_cast<wire::Kind>(frame.kind));
    out.set_request(frame.request);
    out.set_channel(frame.channel);
    out.set_message_type(frame.message.type());
    for (const auto& value : frame.message.values())
        std::visit(ValueWriter{*out.add_values()}, value);
    out.set_version(frame.version);
    out.set_id(frame.id);
    out.set_type(frame.type);
    out.set_text(frame.text);
    out.set_visible(frame.visible);
    out.mutable_data()->insert(frame.data.begin(), frame.data.end());
    out.mutable_join_data()->insert(frame.joinData.begin(), frame.joinData.end());
    out.set_offset(frame.offset);
    out.set_limit(frame.limit);
    out.set_partner(frame.partner);
    for (const auto& segment : frame.segments)
        out.add_segments(segment);
    writeResults(frame, out);
    return out.SerializeAsString();
}

std::optional<Frame> decode(std::string_view bytes)
{
    wire::Frame in;
    if (!in.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !wire::Kind_IsValid(in.kind()))
        return std::nullopt;
    return fromWire(in);
}

} // namespace protocol
