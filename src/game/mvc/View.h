#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <memory>
#include <string_view>

namespace runtime {
class Container;
class Node;
} // namespace runtime

namespace vantorix {
class UIContainer;
}

namespace game {

/// Wraps the pre-drawn container of one screen part, whose widgets subclasses look up by name.
class View : public runtime::EventDispatcher {
public:
    /// Keeps the widget and hands its clip to the initialisation of the clip, where subclasses find their parts.
    void initialize(std::shared_ptr<vantorix::UIContainer> container);
    /// For a bare clip; the view then has no widget.
    virtual void initialize(std::shared_ptr<runtime::Container> container);
    /// Destroys the widget and forgets the clip; whoever put it on the screen takes it off.
    virtual void destroy();

    /// Null without a widget.
    const std::shared_ptr<vantorix::UIContainer>& uiContainer() const { return m_uiContainer; }
    const std::shared_ptr<runtime::Container>& display() const { return m_display; }
    /// False without a container.
    bool visible() const;
    virtual void setVisible(bool visible);
    virtual double width() const;
    virtual double height() const;
    runtime::Point position() const;
    void setPosition(runtime::Point position);

protected:
    /// The descendant at a dotted path of instance names, or null.
    std::shared_ptr<runtime::Node> childByPath(std::string_view path) const;

    /// The widget that the view wraps; null for a bare clip, before `initialize` and after `destroy`.
    std::shared_ptr<vantorix::UIContainer> m_uiContainer;
    /// The clip that the view shows.
    std::shared_ptr<runtime::Container> m_display;
};

} // namespace game
