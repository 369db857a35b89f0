#pragma once

#include "game/mvc/View.h"

namespace game {

class CanvasView;
class TopBarView;
class ToolsView;

/// The right part of the match screen: the lobby's top bar, the canvas and the tools bar under it. It has no
/// container of its own; it keeps where its parts were drawn, for the full screen to move and scale them.
class RightView : public View {
public:
    static constexpr int MARGIN = 20;

    using View::initialize;
    /// Ignores the screen and takes the lobby's top bar, which may be null.
    void initialize(std::shared_ptr<runtime::Container> screen) override;
    void setTopBarView(TopBarView* topBar) { m_topBarView = topBar; }
    void destroy() override;

    /// Only kept: the next layout starts there.
    void setPosition(runtime::Point position) { m_x = position.x, m_y = position.y; }
    CanvasView* canvasView() const { return m_canvasView; }
    void setCanvasView(CanvasView* canvasView);
    ToolsView* toolsView() const { return m_toolsView; }
    void setToolsView(ToolsView* toolsView);
    TopBarView* topBarView() const { return m_topBarView; }
    double canvasRatio() const { return m_canvasSize.y > 0 ? m_canvasSize.x / m_canvasSize.y : 1; }

    /// Fills this width and height, from the kept x: the canvas as high as the bars leave it, in its own ratio.
    void setSize(int width, int height);
    void toInitialLayout();

private:
    TopBarView* m_topBarView = nullptr;
    CanvasView* m_canvasView = nullptr;
    runtime::Point m_canvasPosition;
    runtime::Point m_canvasSize;
    ToolsView* m_toolsView = nullptr;
    runtime::Point m_toolsPosition;
    double m_x = 0;
    double m_y = 0;
};

} // namespace game
