#pragma once

#include "vantorix/multiplayer/Room.h"

#include <functional>

namespace game {

/// Asks the service room for the player's own data and statistics.
class StatsManager : public runtime::Object {
public:
    /// Sends "getUserData"; `onLoaded` runs on the next reply, whoever asked for it.
    void loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded);
    void destroy();

private:
    void onUserData();

    std::shared_ptr<vantorix::Room> m_room;
    std::function<void()> m_onLoaded;
};

} // namespace game
