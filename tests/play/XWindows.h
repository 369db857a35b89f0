#pragma once

#include <string>

namespace play {

/// Asks the window of this title on the X display, once it shows, to close, as its close button in a desktop's frame
/// would; false when no such window shows.
bool askToClose(const std::string& display, const std::string& title);

} // namespace play
