#pragma once

#include <string>

namespace runtime {

/// Shows an http or https address in the player's browser. Any other address is refused: it could start a program.
bool openLink(const std::string& url);

} // namespace runtime
