#pragma once

#include "runtime/core/Value.h"
#include "runtime/services/Environment.h"

namespace game {

/// What a hosting page passed on to the game: its query, read from the launch parameters that copy it.
struct LaunchParameters {
    /// The launch parameters "querystring_NAME" under NAME, but only when "http_referer" holds a query.
    static LaunchParameters read(const runtime::TextPairs& launch);

    runtime::Record extraParameters;
    /// The query's "guest" is 1.
    bool isGuest = false;
};

} // namespace game
