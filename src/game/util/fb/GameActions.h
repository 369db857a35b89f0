#pragma once

namespace game {

/// The actions that timeline posts tell of.
struct GameActions {
    static constexpr auto GUESS = "guess";
    static constexpr auto UNLOCK = "unlock";
};

} // namespace game
