#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The full path of a file that ships with the game, such as "sounds/alarm.wav".
std::string installedPath(std::string_view relativePath);

} // namespace runtime
