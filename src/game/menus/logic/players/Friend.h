#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Scheduler.h"

#include <optional>
#include <string>

namespace runtime {
class Surface;
}

namespace vantorix {
class UIImageHolder;
}

namespace game {

/// One of the player's friends: who they are, how far they got and whether they play now.
class Friend : public runtime::Object {
public:
    Friend(std::string id, std::string name, std::string fullname = {});

    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& fullname() const { return m_fullname; }
    bool isOnline() const { return m_isOnline; }
    void setIsOnline(bool online) { m_isOnline = online; }
    bool isNoPlayer() const { return m_isNoPlayer; }
    void setIsNoPlayer(bool noPlayer) { m_isNoPlayer = noPlayer; }
    const std::string& avatarUrl() const { return m_avatarUrl; }
    void setAvatarUrl(std::string url) { m_avatarUrl = std::move(url); }
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    /// No message fills it.
    int score() const { return m_score; }
    void setScore(int score) { m_score = score; }
    int xp() const { return m_xp; }
    void setXp(int xp) { m_xp = xp; }
    int gold() const { return m_gold; }
    void setGold(int gold) { m_gold = gold; }
    const std::optional<runtime::Milliseconds>& lastSeen() const { return m_lastSeen; }
    void setLastSeen(std::optional<runtime::Milliseconds> lastSeen) { m_lastSeen = lastSeen; }
    bool sentGift() const { return m_sentGift; }
    void setSentGift(bool sent) { m_sentGift = sent; }
    bool requestedGift() const { return m_requestedGift; }
    void setRequestedGift(bool requested) { m_requestedGift = requested; }
    const std::shared_ptr<runtime::Surface>& imageCache() const { return m_imageCache; }

    /// Seen since the start of the week of `lastSeen`, counted as the server's weekly team bonus counts it.
    bool isActive() const;
    /// Loads `avatarUrl` into `imageCache`; a failed load keeps the picture held before.
    void updateImageCache();

private:
    std::string m_id;
    std::string m_name;
    std::string m_fullname;
    bool m_isOnline = false;
    bool m_isNoPlayer = false;
    std::string m_avatarUrl;
    int m_level = 1;
    int m_score = 0;
    int m_xp = 0;
    int m_gold = 0;
    std::optional<runtime::Milliseconds> m_lastSeen;
    bool m_sentGift = false;
    bool m_requestedGift = false;
    std::shared_ptr<runtime::Surface> m_imageCache;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
};

/// One step of the weekly team bonus: how many friends must play this week, and the gold it brings.
struct WeeklyProgressItem {
    int friendCount = 0;
    int bonus = 0;
};

} // namespace game
