#pragma once

#include <string>

namespace game {

/// One row of the score board: a player who did not win.
struct ScoreItem {
    std::string name;
    int score = 0;
    int xp = 0;
    int coins = 0;
    std::string imageURL;
};

} // namespace game
