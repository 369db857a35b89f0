#pragma once

#include "runtime/core/Value.h"

#include <string>

namespace runtime {

/// Shows an http or https address in the player's browser. Any other address is refused: it could start a program.
bool openLink(const std::string& url);

/// Runs a function of the web page that hosts the game; false when no page does.
bool callHostPage(const std::string& function, const Value& argument);

} // namespace runtime
