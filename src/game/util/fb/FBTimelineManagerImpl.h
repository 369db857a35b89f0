#pragma once

#include "game/util/fb/FBTimelineManager.h"

namespace runtime {
class Value;
}

namespace game {

/// Posts the player's actions as graph requests; guests and the web portal's edition post nothing.
class FBTimelineManagerImpl : public FBTimelineManager {
public:
    void handleLevelUp(int level) override;
    void handleEarnAchievement(const std::string& achievementId) override;
    void handleActionById(const std::string& action, const std::string& objectType,
                          const std::string& objectId = {}) override;
    void handleActionByIdParams(const std::string& action, const std::string& objectType,
                                const std::vector<std::string>& params) override;

private:
    static void post(const std::string& path, const std::string& parameter, const std::string& page);
};

} // namespace game
