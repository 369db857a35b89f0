#include "game/gameplay/tools/ToolsView.h"

#include "runtime/display/Container.h"

namespace game {

void ToolsView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    if (const auto notice = childByPath("matchStarted_bar"))
        notice->setVisible(false);
    m_background = childByPath("toolsBg");
    m_guessingBar = childByPath("guessingBar");
    m_drawingBar = childByPath("drawingBar");
    for (const auto& bar : {m_guessingBar, m_drawingBar})
        if (bar)
            bar->setVisible(false);
}

void ToolsView::destroy()
{
    m_background = nullptr;
    m_guessingBar = nullptr;
    m_drawingBar = nullptr;
    View::destroy();
}

void ToolsView::hide()
{
    for (const auto& part : {m_guessingBar, m_drawingBar, m_background})
        if (part)
            part->setVisible(false);
}

void ToolsView::show()
{
    for (const auto& part : {m_guessingBar, m_drawingBar, m_background})
        if (part)
            part->setVisible(true);
}

void ToolsView::handleDrawing()
{
    show();
    if (m_guessingBar)
        m_guessingBar->setVisible(false);
}

void ToolsView::handleGuessing()
{
    show();
    if (m_drawingBar)
        m_drawingBar->setVisible(false);
}

void ToolsView::setPosition(int x, int y)
{
    View::setPosition({static_cast<double>(x), static_cast<double>(y)});
}

} // namespace game
