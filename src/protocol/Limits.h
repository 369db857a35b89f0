#pragma once

#include <chrono>
#include <cstddef>

/// Every limit that the wire and the server's host put on a client.
namespace protocol::limits {

constexpr std::size_t kLoginFrameBytes = 2 * 1024;
constexpr std::size_t kPictureBytes = 512 * 1024;
constexpr std::size_t kClientFrameBytes = kPictureBytes + 16 * 1024;
constexpr std::size_t kServerFrameBytes = 4 * 1024 * 1024;
constexpr std::size_t kOutgoingQueueBytes = 8 * 1024 * 1024;

constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kTextBytes = 4 * 1024;
constexpr std::size_t kPairs = 16;
constexpr std::size_t kClientValues = 1024;

constexpr std::size_t kRoomsPerClient = 8;
constexpr int kFramesPerSecond = 1000;

constexpr std::chrono::seconds kLoginTimeout{10};
constexpr std::chrono::seconds kIdleTimeout{60};

} // namespace protocol::limits
