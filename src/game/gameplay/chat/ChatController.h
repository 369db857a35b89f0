#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/geometry/Color.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace runtime {
class KeyEvent;
}

namespace game {

class ChatView;
class GameplayControllerDelegate;
class MatchLobby;

/// Sends what the player types as guesses, shows the room's lines in each player's colour, and opens the field by
/// the player's role in the turn.
class ChatController : public RoomBaseController {
public:
    static constexpr std::array<runtime::Rgb, 10> m_charColors = {0xFF0000, 0x339900, 0x0000FF, 0xFF9900, 0x0099FF,
                                                                  0xFF00FF, 0x666666, 0x888800, 0x008800, 0x000088};
    static constexpr auto SYSTEM_NAME = "System";
    static constexpr runtime::Rgb SYSTEM_COLOR = 0;

    GameplayControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

    /// The view is set by now.
    void initialize(std::shared_ptr<vantorix::Room> room, MatchLobby* lobby = nullptr);
    void handleKeyDown(const runtime::KeyEvent& event);
    void setFocus();
    void destroy() override;

    /// Black for a player without a colour.
    runtime::Rgb colorOf(int id) const;

private:
    ChatView* chatView() const;
    void assignColor(int id);
    void releaseColor(int id);

    void onChat();
    void onInit(const vantorix::MultiplayerMessage& message);
    void onLine(const vantorix::MultiplayerMessage& message);
    void onSystem(const vantorix::MultiplayerMessage& message);
    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onJoin(const vantorix::MultiplayerMessage& message);
    void onLeft(const vantorix::MultiplayerMessage& message);
    void onDraw();
    void onTurn();
    void onStart();
    void onCorrect(const vantorix::MultiplayerMessage& message);
    void onOpen();
    void onEnd();

    std::vector<runtime::Rgb> m_freeColors;
    std::map<int, runtime::Rgb> m_colorMap;
    std::string m_name;
    runtime::Rgb m_color = 0;
    bool m_shouldEnableChat = false;
    /// Whether "draw" or "turn" has told the role in this match.
    bool m_roleKnown = false;
    GameplayControllerDelegate* m_delegate = nullptr;
    MatchLobby* m_lobby = nullptr;
};

} // namespace game
