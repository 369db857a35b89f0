#pragma once

#include "protocol/Message.h"

#include <map>
#include <optional>
#include <string_view>

namespace protocol {

/// The schema's version; a login of another version is refused.
constexpr std::uint32_t VERSION = 1;
constexpr std::string_view SOCKET_PATH = "/socket";

using Pairs = std::map<std::string, std::string>;

/// What a frame means; wire.proto says which fields each kind uses.
enum class FrameKind {
    RoomMessage,
    GuestLogin,
    SocialLogin,
    CreateRoom,
    JoinRoom,
    CreateJoinRoom,
    ListRooms,
    LoadMyObject,
    LoadObject,
    LoadOrCreateObject,
    UseBuyInfo,
    Leave,
    Done,
    Failed,
};

/// One entry of a room listing.
struct RoomInfo {
    std::string id;
    std::string type;
    Pairs data;
    std::uint32_t onlineUsers = 0;
};

/// One binary WebSocket message, in either direction.
struct Frame {
    FrameKind kind = FrameKind::RoomMessage;
    std::uint32_t request = 0;
    std::uint32_t channel = 0;
    Message message;
    std::uint32_t version = 0;
    std::string id;
    std::string type;
    std::string text;
    bool visible = false;
    Pairs data;
    Pairs joinData;
    std::uint32_t offset = 0;
    std::uint32_t limit = 0;
    std::vector<RoomInfo> rooms;
    std::optional<std::map<std::string, Value>> record;
    std::string partner;
    std::vector<std::string> segments;
};

std::string encode(const Frame& frame);
/// Nothing if the bytes are not a frame. Texts are valid UTF-8 in every frame that decodes.
std::optional<Frame> decode(std::string_view bytes);

/// The bytes of encode() for a room message on this channel, made from the message where it lies.
std::string encodeMessage(std::uint32_t channel, const Message& message);
/// The rooms of a listing as they travel, so that many answers can share one encoding.
std::string encodeRooms(const std::vector<RoomInfo>& rooms);
/// The bytes of encode() for a DONE frame that answers `request` with these rooms, from encodeRooms().
std::string encodeListing(std::uint32_t request, std::string_view rooms);

/// A frame from a client, or why it is refused: too large, unreadable, or a length out of limits::.
struct ClientFrame {
    std::optional<Frame> frame;
    std::string problem;
};
ClientFrame decodeFromClient(std::string_view bytes, std::size_t maxBytes);

namespace detail {
/// The schema's generated parser alone. decode() reads the common frames without it and leaves it every other; a
/// test holds the two against each other.
std::optional<Frame> decodeBySchema(std::string_view bytes);
} // namespace detail

} // namespace protocol
