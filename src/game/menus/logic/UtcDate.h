#pragma once

#include "runtime/core/Scheduler.h"

#include <optional>
#include <string_view>

namespace game {

/// The instant that a server's "YYYY-MM-DD HH:MM:SS" names in UTC; none for any other text.
std::optional<runtime::Milliseconds> parseUtcDate(std::string_view text);

} // namespace game
