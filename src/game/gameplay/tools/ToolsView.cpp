/*
 * Switches one bar between two tool sets that share a background. Both sub-views are built once in
 * `initialize` and start hidden; afterwards only visibility changes. The role-specific methods
 * show everything first and then hide the set that is not wanted.
 */
#include "game/gameplay/tools/ToolsView.h"

#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

ToolsView::ToolsView() = default;
ToolsView::~ToolsView() = default;

void ToolsView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    if (const auto notice = childByPath("matchStarted_bar"))
        notice->setVisible(false);
    m_background = childByPath("toolsBg");
    m_guessingView = std::make_shared<GuessingToolsView>();
    m_guessingView->initialize(uiContainer()->child<vantorix::UIContainer>("guessingBar"));
    m_drawingView = std::make_shared<DrawingToolsView>();
    // The drawing view gets the whole bar, while the guessing view gets only its "guessingBar"
    // child.
    m_drawingView->initialize(uiContainer());
    m_guessingView->setVisible(false);
    m_drawingView->setVisible(false);
}

void ToolsView::destroy()
{
    m_background = nullptr;
    m_guessingView = nullptr;
    m_drawingView = nullptr;
    View::destroy();
}

// The null checks let this run before `initialize` and after `destroy`, when the parts are not
// there.
void ToolsView::hide()
{
    if (m_guessingView)
        m_guessingView->setVisible(false);
    if (m_drawingView)
        m_drawingView->setVisible(false);
    if (m_background)
        m_background->setVisible(false);
}

void ToolsView::show()
{
    if (m_guessingView)
        m_guessingView->setVisible(true);
    if (m_drawingView)
        m_drawingView->setVisible(true);
    if (m_background)
        m_background->setVisible(true);
}

void ToolsView::handleDrawing()
{
    // `show` brings back the background too, which `hide` took away; hiding the guessing set
    // afterwards leaves just the drawer's tools.
    show();
    if (m_guessingView)
        m_guessingView->setVisible(false);
}

void ToolsView::handleGuessing()
{
    show();
    if (m_drawingView)
        m_drawingView->setVisible(false);
}

void ToolsView::setStrokeColor(std::int32_t color)
{
    if (m_drawingView)
        m_drawingView->setStrokeColor(color);
}

void ToolsView::setPosition(int x, int y)
{
    View::setPosition({static_cast<double>(x), static_cast<double>(y)});
}

} // namespace game
