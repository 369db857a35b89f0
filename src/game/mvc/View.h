#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <memory>

namespace vantorix {
class UIContainer;
}

namespace game {

/// Wraps the pre-drawn container of one screen part, whose widgets subclasses look up by path.
class View : public runtime::EventDispatcher {
public:
    /// Subclasses call this first, and may pass on a part of the container they were given.
    virtual void initialize(std::shared_ptr<vantorix::UIContainer> container);
    /// Destroys the container's widgets; whoever put the container on the screen takes it off.
    virtual void destroy();

    const std::shared_ptr<vantorix::UIContainer>& uiContainer() const { return m_uiContainer; }
    /// False without a container.
    bool visible() const;
    void setVisible(bool visible);
    double width() const;
    double height() const;
    runtime::Point position() const;
    void setPosition(runtime::Point position);

protected:
    std::shared_ptr<vantorix::UIContainer> m_uiContainer;
};

} // namespace game
