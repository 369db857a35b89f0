#include "game/mvc/View.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void View::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    m_widget = std::move(container);
    initialize(m_widget ? m_widget->content() : nullptr);
}

void View::initialize(std::shared_ptr<runtime::Container> container)
{
    if (m_widget && m_widget->content() != container)
        m_widget = nullptr;
    m_uiContainer = std::move(container);
}

void View::destroy()
{
    if (const auto widget = std::exchange(m_widget, nullptr))
        widget->destroyComponent();
    m_uiContainer = nullptr;
}

bool View::visible() const
{
    return m_uiContainer && m_uiContainer->visible();
}

void View::setVisible(bool visible)
{
    if (m_uiContainer)
        m_uiContainer->setVisible(visible);
}

double View::width() const
{
    return m_uiContainer->width();
}

double View::height() const
{
    return m_uiContainer->height();
}

runtime::Point View::position() const
{
    return m_uiContainer->position();
}

void View::setPosition(runtime::Point position)
{
    m_uiContainer->setPosition(position);
}

std::shared_ptr<runtime::Node> View::childByPath(std::string_view path) const
{
    std::shared_ptr<runtime::Node> node = m_uiContainer;
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const auto* container = node->asContainer();
        node = container ? container->childNamed(path.substr(0, dot)) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

} // namespace game
