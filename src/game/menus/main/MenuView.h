#pragma once

#include "game/mvc/View.h"

namespace vantorix {
class ContentAsset;
class UIComponent;
} // namespace vantorix

namespace game {

class RoomsGameSetView;

/// The main menu of online play: the rooms carousel and the character beside it.
class MenuView : public View {
public:
    using View::initialize;
    void initialize(std::shared_ptr<vantorix::UIContainer> container, std::shared_ptr<vantorix::ContentAsset> asset);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    const std::shared_ptr<RoomsGameSetView>& roomsGameSetView() const { return m_roomsGameSetView; }
    void destroy() override;

private:
    std::shared_ptr<RoomsGameSetView> m_roomsGameSetView;
    std::shared_ptr<vantorix::UIComponent> m_character;
};

} // namespace game
