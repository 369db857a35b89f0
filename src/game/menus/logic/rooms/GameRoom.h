#pragma once

#include "game/menus/logic/rooms/GameRoomType.h"
#include "runtime/core/Scheduler.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantorix {
class Achievement;
}

namespace game {

/// One room of the lobby's catalogue, with the addresses of its picture, background and music.
class GameRoom {
public:
    using Achievements = std::vector<std::shared_ptr<vantorix::Achievement>>;

    explicit GameRoom(std::string id) : m_id(std::move(id)) {}

    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& description() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }
    /// Not a number until the catalogue sets it.
    double payout() const { return m_payout; }
    void setPayout(double payout) { m_payout = payout; }
    int cost() const { return m_cost; }
    void setCost(int cost) { m_cost = cost; }
    int neededXP() const { return m_neededXP; }
    void setNeededXP(int neededXP) { m_neededXP = neededXP; }
    bool available() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    const Achievements& achievements() const { return m_achievements; }
    void setAchievements(Achievements achievements) { m_achievements = std::move(achievements); }
    int buyPrice() const { return m_buyPrice; }
    void setBuyPrice(int buyPrice) { m_buyPrice = buyPrice; }
    bool onSale() const { return m_onSale; }
    void setOnSale(bool onSale) { m_onSale = onSale; }
    int userCount() const { return m_userCount; }
    void setUserCount(int userCount) { m_userCount = userCount; }
    const std::optional<runtime::Milliseconds>& lastChallengeDate() const { return m_lastChallengeDate; }
    void setLastChallengeDate(std::optional<runtime::Milliseconds> date) { m_lastChallengeDate = date; }

    /// The room's number from 1, which names its pictures, music and symbols; an id that is no number gives 1.
    int number() const;
    std::string imageURL() const;
    std::string backgroundURL() const;
    std::string bgmName() const;
    /// Empty on a device, where the music is a sound of the application named `bgmName`.
    std::string bgmURL() const;

private:
    std::string m_id;
    std::string m_name;
    std::string m_description;
    double m_payout = std::numeric_limits<double>::quiet_NaN();
    int m_cost = 0;
    int m_neededXP = 0;
    bool m_available = false;
    Achievements m_achievements;
    int m_buyPrice = 0;
    bool m_onSale = false;
    int m_userCount = 0;
    std::optional<runtime::Milliseconds> m_lastChallengeDate;
    /// The room's kind; the catalogue gives none, and nothing reads it.
    [[maybe_unused]] const GameRoomType* m_type = nullptr;
};

} // namespace game
