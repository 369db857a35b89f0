#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <memory>
#include <string_view>

namespace runtime {
class Container;
class Node;
} // namespace runtime

namespace game {

/// Wraps the pre-drawn container of one screen part, whose widgets subclasses look up by name.
class View : public runtime::EventDispatcher {
public:
    virtual void initialize(std::shared_ptr<runtime::Container> container);
    /// Forgets the container; whoever put it on the screen takes it off.
    virtual void destroy();

    const std::shared_ptr<runtime::Container>& uiContainer() const { return m_uiContainer; }
    /// False without a container.
    bool visible() const;
    void setVisible(bool visible);
    double width() const;
    double height() const;
    runtime::Point position() const;
    void setPosition(runtime::Point position);

protected:
    /// The descendant at a dotted path of instance names, or null.
    std::shared_ptr<runtime::Node> childByPath(std::string_view path) const;

    std::shared_ptr<runtime::Container> m_uiContainer;
};

} // namespace game
