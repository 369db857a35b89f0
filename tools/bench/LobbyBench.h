#pragma once

#include <functional>
#include <string_view>

namespace tools {

/// How long a returning player waits from launching the game to its home screen, against the real server on this
/// machine: the median of a few launches of the off-screen client.
void benchStartToLobby(const std::function<void(std::string_view name, double value)>& report);

} // namespace tools
