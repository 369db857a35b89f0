/*
 * Tears a controller tree down from the children up, the own view last; each member is emptied
 * before its contents are destroyed, so a call back meanwhile finds nothing left.
 */
#include "game/mvc/Controller.h"

#include "game/mvc/View.h"

#include <algorithm>

namespace game {

void Controller::addChildController(std::shared_ptr<Controller> controller)
{
    if (controller && std::ranges::find(m_childControllers, controller) == m_childControllers.end())
        m_childControllers.push_back(std::move(controller));
}

void Controller::destroy()
{
    for (const auto& child : std::exchange(m_childControllers, {}))
        child->destroy();
    if (const auto view = std::exchange(m_view, nullptr))
        view->destroy();
}

} // namespace game
