#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <vector>

namespace game {

class View;

/// The logic of one screen or screen part: it owns its view and child controllers and destroys them with itself.
class Controller : public runtime::EventDispatcher {
public:
    /// A controller that is listed already is not listed twice.
    void addChildController(std::shared_ptr<Controller> controller);

    const std::shared_ptr<View>& view() const { return m_view; }
    void setView(std::shared_ptr<View> view) { m_view = std::move(view); }
    const std::vector<std::shared_ptr<Controller>>& childControllers() const { return m_childControllers; }

    /// Leaves the controller empty and ready to be initialised again.
    virtual void destroy();

private:
    std::shared_ptr<View> m_view;
    std::vector<std::shared_ptr<Controller>> m_childControllers;
};

} // namespace game
