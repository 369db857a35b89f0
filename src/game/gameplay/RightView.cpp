/*
 * Arranges the top bar, canvas and tools bar inside a given area, and later puts the canvas and
 * tools bar back. The canvas and tools setters record where those views stand, and both layout
 * methods work from these records. The views are borrowed pointers, which destroy drops without
 * deleting.
 */
#include "game/gameplay/RightView.h"

#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/menus/view/TopBarView.h"

namespace game {

void RightView::initialize(std::shared_ptr<runtime::Container>)
{
    // The part has no clip of its own: its pieces are the top bar, the canvas and the tools bar.
}

void RightView::destroy()
{
    m_canvasView = nullptr;
    m_toolsView = nullptr;
    m_topBarView = nullptr;
}

void RightView::setCanvasView(CanvasView* canvasView)
{
    m_canvasView = canvasView;
    // A null view, or one without a display, leaves the recorded place and size as they were.
    if (canvasView && canvasView->display()) {
        m_canvasPosition = canvasView->position();
        m_canvasSize = {canvasView->width(), canvasView->height()};
    }
}

void RightView::setToolsView(ToolsView* toolsView)
{
    m_toolsView = toolsView;
    if (toolsView && toolsView->display())
        m_toolsPosition = toolsView->position();
}

void RightView::setSize(int width, int height)
{
    if (!m_canvasView || !m_toolsView || !m_canvasView->display() || !m_toolsView->display())
        return;
    const double topBarHeight = m_topBarView && m_topBarView->display() ? m_topBarView->height() : 0;
    const double toolsHeight = m_toolsView->height();
    // One margin lies above the canvas and one below. In an area of 1000 by 800 with bars of 60
    // and 100, the canvas gets 800 - (60 + 100 + 40) = 600, and a 4:3 ratio makes it 800 wide.
    const double canvasHeight = height - (topBarHeight + toolsHeight + 2 * MARGIN);
    // The ratio comes from the recorded size, not the current one, so repeated layouts do not
    // drift through rounding.
    const double canvasWidth = canvasHeight * canvasRatio();
    if (m_topBarView && m_topBarView->display())
        m_topBarView->setPosition((width - m_topBarView->width()) / 2 + m_x, 0);
    m_canvasView->setPosition(static_cast<int>(m_x + (width - canvasWidth) / 2),
                              static_cast<int>(topBarHeight + MARGIN));
    m_canvasView->setSize(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
    m_toolsView->setPosition(static_cast<int>(m_x + (width - m_toolsView->width()) / 2),
                             static_cast<int>(height - toolsHeight));
}

void RightView::toInitialLayout()
{
    if (m_canvasView && m_canvasView->display()) {
        m_canvasView->setPosition(static_cast<int>(m_canvasPosition.x), static_cast<int>(m_canvasPosition.y));
        m_canvasView->setSize(static_cast<int>(m_canvasSize.x), static_cast<int>(m_canvasSize.y));
    }
    if (m_toolsView && m_toolsView->display())
        m_toolsView->setPosition(static_cast<int>(m_toolsPosition.x), static_cast<int>(m_toolsPosition.y));
}

} // namespace game
