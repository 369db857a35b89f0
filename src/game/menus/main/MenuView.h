#pragma once

#include "game/mvc/View.h"

#include <functional>

namespace vantorix {
class UIComponent;
class UIContainer;
} // namespace vantorix

namespace game {

class FriendsView;
class ProgressView;
class RoomsGameSetView;

/// The main menu of online play: the rooms carousel, the week's team progress, the friends and the character.
class MenuView : public View {
public:
    static constexpr std::string_view MUSIC = "bgm_menu";

    MenuView();
    ~MenuView() override;

    /// The main menu built last.
    static MenuView* instance();

    using View::initialize;
    /// Builds its parts on the main menu's container, from the UI bundle.
    void initialize(std::shared_ptr<vantorix::UIContainer> container);
    void hide() { setVisible(false); }
    /// With the lobby's music.
    void show();
    const std::shared_ptr<RoomsGameSetView>& roomsGameSetView() const { return m_roomsGameSetView; }
    /// None on the web portal, which has neither.
    const std::shared_ptr<ProgressView>& progressView() const { return m_progressView; }
    const std::shared_ptr<FriendsView>& friendsView() const { return m_friendsView; }
    const std::shared_ptr<vantorix::UIComponent>& characterComponent() const { return m_character; }
    using PlayHandler = std::function<void(int position)>;
    const PlayHandler& onPlayHandler() const { return m_onPlayHandler; }
    void setOnPlayHandler(PlayHandler handler) { m_onPlayHandler = std::move(handler); }
    void destroy() override;

private:
    std::shared_ptr<RoomsGameSetView> m_roomsGameSetView;
    std::shared_ptr<ProgressView> m_progressView;
    std::shared_ptr<FriendsView> m_friendsView;
    std::shared_ptr<vantorix::UIComponent> m_character;
    PlayHandler m_onPlayHandler;
};

} // namespace game
