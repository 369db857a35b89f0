#pragma once

#include "game/mvc/View.h"

#include <cstdint>

namespace game {

class DrawingToolsView;
class GuessingToolsView;

/// The bar under the canvas: the drawer's tools or the guessers' tools on one background.
class ToolsView : public View {
public:
    ToolsView();
    ~ToolsView() override;

    using View::initialize;
    /// Takes the screen's "bottonBar".
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void hide();
    void show();
    void handleDrawing();
    void handleGuessing();
    /// Forwarded to the drawing tools.
    void setStrokeColor(std::int32_t color);
    void setPosition(int x, int y);

    const std::shared_ptr<GuessingToolsView>& guessingView() const { return m_guessingView; }
    const std::shared_ptr<DrawingToolsView>& drawingView() const { return m_drawingView; }

private:
    std::shared_ptr<runtime::Node> m_background;
    std::shared_ptr<GuessingToolsView> m_guessingView;
    std::shared_ptr<DrawingToolsView> m_drawingView;
};

} // namespace game
