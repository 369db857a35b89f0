#include "game/mvc/View.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void View::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    m_uiContainer = std::move(container);
}

void View::destroy()
{
    if (const auto container = std::exchange(m_uiContainer, nullptr))
        container->destroyComponent();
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

} // namespace game
