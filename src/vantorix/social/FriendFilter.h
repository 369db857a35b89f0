#pragma once

namespace vantorix {

/// A query for friends; there is nothing to narrow it by yet.
struct FriendFilter {};

} // namespace vantorix
