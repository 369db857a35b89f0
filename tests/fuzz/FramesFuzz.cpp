// The wire decoder: any bytes from a client either decode into a frame that survives encoding and decoding again, or
// are refused with a reason; nothing that decodes carries text that is not UTF-8. The common frames, which are read
// without the schema's parser, read as that parser reads them.

#include "protocol/Frames.h"
#include "server/host/Web.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Aborts instead of using assert, so that the check also holds in builds with NDEBUG and the
// fuzzer keeps the input as a crash.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool textsAreUtf8(const protocol::Frame& frame)
{
    const auto valid = [](const std::string& text) { return server::isValidUtf8(text); };
    const auto pairsValid = [&](const protocol::Pairs& pairs) {
        for (const auto& [key, value] : pairs)
            if (!valid(key) || !valid(value))
                return false;
        return true;
    };
    if (!valid(frame.id) || !valid(frame.type) || !valid(frame.text) || !valid(frame.message.type()) ||
        !valid(frame.partner))
        return false;
    if (!std::all_of(frame.segments.begin(), frame.segments.end(), valid))
        return false;
    if (!pairsValid(frame.data) || !pairsValid(frame.joinData))
        return false;
    // Only the values that hold a string are looked at; get_if gives null for the other kinds and
    // the loop moves on.
    for (const auto& value : frame.message.values())
        if (const auto* text = std::get_if<std::string>(&value); text && !valid(*text))
            return false;
    return true;
}

bool sameValue(const protocol::Value& a, const protocol::Value& b)
{
    // The kinds must agree first: 1 as an integer and 1.0 as a double are different values here,
    // and the std::get below would throw if b held another kind.
    if (a.index() != b.index())
        return false;
    // NaN is not equal to itself, so a plain comparison would reject a frame that came back intact
    // with a NaN in it.
    if (const auto* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

bool sameMessage(const protocol::Message& a, const protocol::Message& b)
{
    // The form of std::equal with both ends also compares the lengths, so a missing or extra value
    // makes the messages differ.
    return a.type() == b.type() &&
           std::equal(a.values().begin(), a.values().end(), b.values().begin(), b.values().end(), sameValue);
}

bool sameRecord(const protocol::Frame& a, const protocol::Frame& b)
{
    // Once both are known to agree on having a record, testing a alone is enough before both are
    // dereferenced.
    if (a.record.has_value() != b.record.has_value())
        return false;
    if (!a.record)
        return true;
    // Entries are paired by position, so their order counts as well as their keys and values.
    return std::equal(a.record->begin(), a.record->end(), b.record->begin(), b.record->end(),
                      [](const auto& x, const auto& y) { return x.first == y.first && sameValue(x.second, y.second); });
}

bool sameRooms(const protocol::Frame& a, const protocol::Frame& b)
{
    return std::equal(a.rooms.begin(), a.rooms.end(), b.rooms.begin(), b.rooms.end(), [](const auto& x, const auto& y) {
        return x.id == y.id && x.type == y.type && x.data == y.data && x.onlineUsers == y.onlineUsers;
    });
}

// Compared by content: the encoded bytes of two equal frames may order a map's entries differently.
bool sameFrame(const protocol::Frame& a, const protocol::Frame& b)
{
    // The message and the record go through helpers because they hold values that may be NaN.
    return a.kind == b.kind && a.request == b.request && a.channel == b.channel && sameMessage(a.message, b.message) &&
           a.version == b.version && a.id == b.id && a.type == b.type && a.text == b.text && a.visible == b.visible &&
           a.data == b.data && a.joinData == b.joinData && a.offset == b.offset && a.limit == b.limit &&
           sameRooms(a, b) && sameRecord(a, b) && a.partner == b.partner && a.segments == b.segments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Exactly one of frame and problem must be given. With a frame and no reason this reads true
    // != false and passes; with both, or with neither, the two sides are equal and it aborts.
    const auto fromClient = protocol::decodeFromClient(bytes, 64 * 1024);
    require(fromClient.frame.has_value() != !fromClient.problem.empty());

    const auto frame = protocol::decode(bytes);
    const auto bySchema = protocol::detail::decodeBySchema(bytes);
    // The first half makes both decoders accept or refuse alike, so bySchema is known to hold a
    // frame when it is dereferenced.
    require(frame.has_value() == bySchema.has_value() && (!frame || sameFrame(*frame, *bySchema)));
    if (frame) {
        require(textsAreUtf8(*frame));
        const auto again = protocol::decode(protocol::encode(*frame));
        require(again.has_value() && sameFrame(*frame, *again));
    }
    return 0;
}
