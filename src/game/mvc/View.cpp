/*
 * Holds a clip and, optionally, the widget around it; visibility tolerates a missing clip, while
 * size and position need one.
 */
#include "game/mvc/View.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void View::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    // Set before the virtual call, so an override already finds the widget and the content check
    // there matches.
    m_uiContainer = std::move(container);
    initialize(m_uiContainer ? m_uiContainer->content() : nullptr);
}

void View::initialize(std::shared_ptr<runtime::Container> container)
{
    // A clip that is not the widget's own content means the view was given a bare clip, so an
    // earlier widget is let go.
    if (m_uiContainer && m_uiContainer->content() != container)
        m_uiContainer = nullptr;
    m_display = std::move(container);
}

void View::destroy()
{
    if (const auto widget = std::exchange(m_uiContainer, nullptr))
        widget->destroyComponent();
    m_display = nullptr;
}

bool View::visible() const
{
    return m_display && m_display->visible();
}

void View::setVisible(bool visible)
{
    if (m_display)
        m_display->setVisible(visible);
}

double View::width() const
{
    return m_display->width();
}

double View::height() const
{
    return m_display->height();
}

runtime::Point View::position() const
{
    return m_display->position();
}

void View::setPosition(runtime::Point position)
{
    m_display->setPosition(position);
}

std::shared_ptr<runtime::Node> View::childByPath(std::string_view path) const
{
    std::shared_ptr<runtime::Node> node = m_display;
    // For "panel.button" the first round finds "panel" and leaves "button", the second finds
    // "button" and leaves nothing. An empty path gives the clip itself.
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const auto* container = node->asContainer();
        node = container ? container->childNamed(path.substr(0, dot)) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

} // namespace game
