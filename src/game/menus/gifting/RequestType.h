#pragma once

#include <string_view>

namespace game::RequestType {

/// The kinds of social request between friends; each is also the name the game server files it under.
inline constexpr std::string_view GIFT_REQUEST = "GIFT";
inline constexpr std::string_view ASK_REQUEST = "ASK";
/// A challenge to guess a drawing; its request id is the challenge's id.
inline constexpr std::string_view GUESS_REQUEST = "GUESS";
inline constexpr std::string_view INVITE_REQUEST = "INVITE";

} // namespace game::RequestType
