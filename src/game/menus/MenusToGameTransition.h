#pragma once

#include "vantorix/multiplayer/Room.h"

#include <memory>
#include <optional>

namespace runtime {
class KeyEvent;
}

namespace vantorix {
class ContentAsset;
class UIImageHolder;
} // namespace vantorix

namespace game {

class GameRoom;
class GameplayManager;

/// The lobby's way into a match and back: the ticket check, the match room found, joined or made, and the hand-over.
class MenusToGameTransition : public runtime::Object {
public:
    static constexpr std::string_view MATCH_ROOM_TYPE = "Zolvane9";
    static constexpr std::string_view CONNECTING = "Connecting...";

    MenusToGameTransition();
    ~MenusToGameTransition() override;

    /// Once per connection of the service room.
    void init(std::shared_ptr<vantorix::Room> lobbyRoom, std::shared_ptr<vantorix::ContentAsset> inGameAsset);
    /// Plays in that lobby room, in the first match room with space or a new one.
    void loadGameRoomType(std::shared_ptr<GameRoom> room);
    /// Joins one match room of the lobby room `gameRoomId`.
    void loadRoom(const std::string& roomId, const std::string& gameRoomId);
    /// Ends a running match, or the way into one.
    void exitGame();
    void handleKeyDown(const runtime::KeyEvent& event);

    const std::shared_ptr<GameRoom>& selectedRoom() const { return m_selectedRoom; }
    /// The match room while the player is in a match.
    const std::shared_ptr<vantorix::Room>& room() const { return m_room; }
    int enterRoomWithLessThanPlayers() const { return m_enterRoomWithLessThanPlayers; }
    void setEnterRoomWithLessThanPlayers(int players) { m_enterRoomWithLessThanPlayers = players; }
    /// True from the server's go-ahead until the match room is handed over or the way in fails.
    bool entering() const { return m_entry.has_value(); }
    const std::shared_ptr<GameplayManager>& gamePlayManager() const { return m_gamePlayManager; }

    /// The lobby's teardown: ends a running match without the way back to the home screen.
    void destroy();

private:
    void sendCredit();
    void onCreditValidated();
    void start(unsigned entry);
    void onListed(unsigned entry, const std::vector<std::shared_ptr<vantorix::Room>>& rooms);
    void join(unsigned entry, const std::shared_ptr<vantorix::Room>& request, bool creates);
    void onJoined(unsigned entry, const std::shared_ptr<vantorix::Room>& room);
    void fail(unsigned entry, const std::string& error);
    void onExitGameHandler();
    bool current(unsigned entry) const { return m_entry == entry; }
    void cancelEntry();
    runtime::Value joinData(bool full) const;

    int m_enterRoomWithLessThanPlayers = 0;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<GameRoom> m_selectedRoom;
    std::string m_selectedRoomId;
    std::string m_joinedGameRoomId;
    std::shared_ptr<vantorix::UIImageHolder> m_backgroundImageHolder;
    std::shared_ptr<vantorix::Room> m_lobbyRoom;
    std::shared_ptr<vantorix::Room> m_room;
    std::shared_ptr<GameplayManager> m_gamePlayManager;
    /// The way in under way, so that answers to an abandoned one are told apart.
    std::optional<unsigned> m_entry;
    unsigned m_entries = 0;
};

} // namespace game
