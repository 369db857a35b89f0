#pragma once

#include "runtime/core/Object.h"
#include "vantorix/multiplayer/Room.h"

#include <functional>

namespace runtime {
class KeyEvent;
}

namespace vantorix {
class ContentAsset;
}

namespace game {

/// Holds a joined match room until the match screen takes it, and leaves it on the way home.
class MatchShell : public runtime::Object {
public:
    bool isActive() const { return m_room != nullptr; }
    const std::shared_ptr<vantorix::Room>& room() const { return m_room; }
    void init(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    void setExitGameHandler(std::function<void()> handler) { m_exitGameHandler = std::move(handler); }
    void handleKeyDown(const runtime::KeyEvent& /*event*/) {}
    /// Disconnects the room and calls the exit handler; nothing without a room.
    void exitGame(const std::string& reason = {});

private:
    void onDisconnect();

    std::shared_ptr<vantorix::Room> m_room;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::function<void()> m_exitGameHandler;
};

} // namespace game
