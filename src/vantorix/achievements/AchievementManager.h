#pragma once

#include "vantorix/achievements/Achievement.h"

namespace vantorix {

/// The port through which screens read the player's achievements.
class AchievementManager : public runtime::Object {
public:
    using Achievements = std::vector<std::shared_ptr<Achievement>>;
    using LoadCallback = std::function<void(const Achievements&)>;

    virtual std::shared_ptr<Achievement> createAchievement(const std::string& /*id*/, const std::string& /*type*/,
                                                           const std::string& /*nameKey*/, bool /*isAccomplished*/,
                                                           int /*orderId*/, runtime::Value /*rewards*/ = {})
    {
        throwUnimplemented(typeid(*this));
    }
    virtual void loadAchievementsByType(const std::string& /*type*/, LoadCallback /*onDone*/ = {})
    {
        throwUnimplemented(typeid(*this));
    }
    virtual void loadAchievements(LoadCallback /*onDone*/ = {}) { throwUnimplemented(typeid(*this)); }
    virtual void accomplishGoal(const std::string& /*goalId*/, DoneCallback /*onDone*/ = {})
    {
        throwUnimplemented(typeid(*this));
    }
    virtual void destroy() { throwUnimplemented(typeid(*this)); }
};

} // namespace vantorix
