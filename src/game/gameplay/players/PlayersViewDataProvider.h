#pragma once

#include <memory>

namespace game {

class Player;
class PlayersView;

/// Where the players list reads the roster.
class PlayersViewDataProvider {
public:
    virtual ~PlayersViewDataProvider() = default;

    /// Null past the end.
    virtual std::shared_ptr<Player> userDataForIndex(PlayersView& view, int index) = 0;
    /// Whether the local player waits for the next match.
    virtual bool isWaiting() const = 0;
};

} // namespace game
