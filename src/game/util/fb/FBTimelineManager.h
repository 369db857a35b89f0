#pragma once

#include "runtime/core/Object.h"

#include <string>
#include <vector>

namespace game {

/// Tells the player's friends on the social network what the player did in the game.
class FBTimelineManager : public runtime::Object {
public:
    virtual void handleLevelUp(int level) = 0;
    virtual void handleEarnAchievement(const std::string& achievementId) = 0;
    /// An empty id names the kind of object as a whole.
    virtual void handleActionById(const std::string& action, const std::string& objectType,
                                  const std::string& objectId = {}) = 0;
    /// One value is the object's id; more are names and values of the object page's query.
    virtual void handleActionByIdParams(const std::string& action, const std::string& objectType,
                                        const std::vector<std::string>& params) = 0;
};

} // namespace game
