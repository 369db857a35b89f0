#pragma once

#include "game/mvc/View.h"

namespace game {

class ChatView;
class PlayersView;

/// The left panel of the match screen: its background, the players list and the chat, with the layout they were
/// drawn in, so that the full screen can stretch them and the normal screen put them back.
class LeftView : public View {
public:
    using View::initialize;
    /// Given the match screen, takes its "leftTable".
    void initialize(std::shared_ptr<runtime::Container> screen) override;
    void destroy() override;

    ChatView* chatView() const { return m_chatView; }
    /// Records the chat's place and size as drawn.
    void setChatView(ChatView* chatView);
    PlayersView* friendView() const { return m_friendView; }
    void setFriendView(PlayersView* friendView) { m_friendView = friendView; }

    /// In the stage's units: the background takes the whole size, the chat what the players list leaves.
    void setSize(int width, int height);
    void toInitialLayout();
    void setPosicion(int x, int y);
    runtime::Point size() const;

private:
    std::shared_ptr<runtime::Node> m_background;
    runtime::Point m_backgroundPosition;
    runtime::Point m_backgroundSize;
    ChatView* m_chatView = nullptr;
    runtime::Point m_chatPosition;
    runtime::Point m_chatSize;
    PlayersView* m_friendView = nullptr;
};

} // namespace game
