#pragma once

#include <chrono>
#include <cstddef>

/// Every limit that the wire and the server's host put on a client.
namespace protocol::limits {

/// Before a login a client may send little: a login asks for nothing larger.
constexpr std::size_t LOGIN_FRAME_BYTES = 2 * 1024;
/// A challenge's picture travels in one message.
constexpr std::size_t PICTURE_BYTES = 512 * 1024;
constexpr std::size_t CLIENT_FRAME_BYTES = PICTURE_BYTES + 16 * 1024;
/// A late joiner's replay of a whole round is the largest thing the server sends.
constexpr std::size_t SERVER_FRAME_BYTES = 4 * 1024 * 1024;
/// A client whose unsent frames pass this cannot keep up, and is dropped.
constexpr std::size_t OUTGOING_QUEUE_BYTES = 8 * 1024 * 1024;

/// Room ids, room types, message types, table names, keys of pairs, device ids.
constexpr std::size_t NAME_BYTES = 64;
/// Access tokens, the values of pairs and the proof of a purchase.
constexpr std::size_t TOKEN_BYTES = 1024;
/// A text value of a message.
constexpr std::size_t TEXT_BYTES = 4 * 1024;
/// Entries of room data or join data.
constexpr std::size_t PAIRS = 16;
constexpr std::size_t CLIENT_VALUES = 1024;

/// Rooms that a client is in, and rooms that it made and nobody has joined yet, together.
constexpr std::size_t ROOMS_PER_CLIENT = 8;
/// Sockets that the server holds at once, and likewise connections for web pages; more are refused.
constexpr std::size_t CLIENTS = 20'000;
/// The most rooms that one listing answers, whatever its limit asks.
constexpr std::size_t LISTED_ROOMS = 1000;
constexpr std::size_t HTTP_BODY_BYTES = 16 * 1024;
constexpr std::size_t HTTP_HEADER_BYTES = 8 * 1024;

/// Frames a client may send each second, on average; a burst may reach a second's worth.
constexpr int FRAMES_PER_SECOND = 1000;

constexpr std::chrono::seconds LOGIN_TIMEOUT{10};
/// A connection that carries nothing, not even the answer to a ping, for this long has gone.
constexpr std::chrono::seconds IDLE_TIMEOUT{60};
constexpr std::chrono::seconds EMPTY_ROOM_TIMEOUT{30};
constexpr std::chrono::seconds CLOSE_TIMEOUT{5};
constexpr std::chrono::seconds HTTP_TIMEOUT{15};

} // namespace protocol::limits
