#pragma once

#include "game/mvc/View.h"

namespace game {

/// The bar under the canvas: the drawer's tools or the guessers' tools on one background.
class ToolsView : public View {
public:
    using View::initialize;
    /// Takes the screen's "bottonBar".
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void hide();
    void show();
    void handleDrawing();
    void handleGuessing();
    void setPosition(int x, int y);

    const std::shared_ptr<runtime::Node>& guessingView() const { return m_guessingBar; }
    const std::shared_ptr<runtime::Node>& drawingView() const { return m_drawingBar; }
    const std::shared_ptr<runtime::Node>& background() const { return m_background; }

private:
    std::shared_ptr<runtime::Node> m_background;
    std::shared_ptr<runtime::Node> m_guessingBar;
    std::shared_ptr<runtime::Node> m_drawingBar;
};

} // namespace game
