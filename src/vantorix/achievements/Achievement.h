#pragma once

#include "runtime/core/Value.h"
#include "vantorix/achievements/Goal.h"

namespace vantorix {

/// A reward for a set of goals; it may itself be a goal of another achievement.
class Achievement : public Goal {
public:
    using Goals = std::vector<std::shared_ptr<Goal>>;
    using LoadCallback = std::function<void(const std::shared_ptr<Achievement>&)>;

    virtual bool loaded() const { mustOverride("get loaded"); }
    virtual void load(LoadCallback /*onDone*/) { mustOverride("load"); }
    virtual const Goals& prerequisites() const { mustOverride("get prerequisites"); }
    virtual const Goals& goals() const { mustOverride("get goals"); }
    virtual std::shared_ptr<Goal> getGoalById(const std::string& /*id*/) const { mustOverride("getGoalById"); }
    virtual std::string type() const { mustOverride("type"); }
    virtual std::string name() const { mustOverride("name"); }
    /// A record, or null.
    virtual runtime::Value rewards() const { mustOverride("rewards"); }
    virtual int orderId() const { mustOverride("orderId"); }
};

} // namespace vantorix
