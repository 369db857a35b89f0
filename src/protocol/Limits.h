#pragma once

#include <chrono>
#include <cstddef>

/// Every limit that the wire and the server's host put on a client.
namespace protocol::limits {

constexpr std::size_t LOGIN_FRAME_BYTES = 2 * 1024;
constexpr std::size_t PICTURE_BYTES = 512 * 1024;
constexpr std::size_t CLIENT_FRAME_BYTES = PICTURE_BYTES + 16 * 1024;
constexpr std::size_t SERVER_FRAME_BYTES = 4 * 1024 * 1024;
constexpr std::size_t OUTGOING_QUEUE_BYTES = 8 * 1024 * 1024;

constexpr std::size_t NAME_BYTES = 64;
constexpr std::size_t TEXT_BYTES = 4 * 1024;
constexpr std::size_t PAIRS = 16;
constexpr std::size_t CLIENT_VALUES = 1024;

constexpr std::size_t ROOMS_PER_CLIENT = 8;
constexpr std::size_t LISTED_ROOMS = 1000;
constexpr std::size_t HTTP_BODY_BYTES = 16 * 1024;
constexpr int FRAMES_PER_SECOND = 1000;

constexpr std::chrono::seconds LOGIN_TIMEOUT{10};
constexpr std::chrono::seconds IDLE_TIMEOUT{60};
constexpr std::chrono::seconds EMPTY_ROOM_TIMEOUT{30};
constexpr std::chrono::seconds CLOSE_TIMEOUT{5};

} // namespace protocol::limits
