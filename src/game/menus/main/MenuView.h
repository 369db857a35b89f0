#pragma once

#include "game/mvc/View.h"

namespace vantorix {
class ContentAsset;
class UIComponent;
} // namespace vantorix

namespace game {

class FriendsView;
class ProgressView;
class RoomsGameSetView;

/// The main menu of online play: the rooms carousel and the character beside it.
class MenuView : public View {
public:
    using View::initialize;
    void initialize(std::shared_ptr<vantorix::UIContainer> container, std::shared_ptr<vantorix::ContentAsset> asset);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    const std::shared_ptr<RoomsGameSetView>& roomsGameSetView() const { return m_roomsGameSetView; }
    /// None on the web portal, which has neither.
    const std::shared_ptr<ProgressView>& progressView() const { return m_progressView; }
    const std::shared_ptr<FriendsView>& friendsView() const { return m_friendsView; }
    void destroy() override;

private:
    std::shared_ptr<RoomsGameSetView> m_roomsGameSetView;
    std::shared_ptr<ProgressView> m_progressView;
    std::shared_ptr<FriendsView> m_friendsView;
    std::shared_ptr<vantorix::UIComponent> m_character;
};

} // namespace game
