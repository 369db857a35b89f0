/*
 * Base for goals: nearly every accessor throws until a subclass overrides it, and a static
 * registry finds achievements by id.
 */
#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/Description.h"

#include <map>

namespace vantorix {

// Only declared, because `Achievement` derives from `Goal` and its header includes this one.
class Achievement;

/// A counted task on the way to an achievement.
class Goal : public runtime::Object {
public:
    static std::shared_ptr<Achievement> getAchievementById(const std::string& id)
    {
        const auto found = s_achievements.find(id);
        // Null both for an unknown id and for an achievement that has since been destroyed.
        return found == s_achievements.end() ? nullptr : found->second.lock();
    }

    virtual std::string id() const { mustOverride("get id"); }
    virtual bool isAccomplished() const { mustOverride("get isAccomplished"); }
    virtual void setIsAccomplished(bool /*accomplished*/) { mustOverride("set isAccomplished"); }
    /// The task as the player reads it.
    virtual std::string description() const { mustOverride("get description"); }
    virtual int price() const { mustOverride("get price"); }
    virtual int currentCount() const { mustOverride("get currentCount"); }
    virtual int totalCount() const { mustOverride("get totalCount"); }
    virtual int targetValue() const { mustOverride("get targetValue"); }
    // Unlike the accessors, this does nothing by default, and `onDone` is then never called.
    virtual void accomplish(DoneCallback /*onDone*/ = {}) {}

protected:
    [[noreturn]] void mustOverride(const std::string& member) const
    {
        throwUnimplemented(typeid(*this), " must override " + member);
    }

    // Weak references, so being registered does not keep an achievement alive; an expired entry
    // stays until it is replaced or erased.
    static inline std::map<std::string, std::weak_ptr<Achievement>> s_achievements;
};

} // namespace vantorix
