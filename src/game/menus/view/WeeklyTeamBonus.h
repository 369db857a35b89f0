#pragma once

#include "game/layout/Popup.h"

namespace vantorix {
class ContentAsset;
class UILabel;
} // namespace vantorix

namespace game {

/// Tells the player how many friends played last week and the gold that their team earned for it.
class WeeklyTeamBonus : public Popup {
public:
    /// Builds the popup and shows it in the middle of the screen.
    void init(std::shared_ptr<vantorix::ContentAsset> asset);
    const std::shared_ptr<vantorix::ContentAsset>& contentAsset() const { return m_contentAsset; }
    void setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset) { m_contentAsset = std::move(asset); }
    void setFriendsInWeek(int friends);
    /// Also adds the gold to the top bar's.
    void setGold(int gold);
    /// Takes the popup off the screen and dispatches `CLOSED`.
    void close();

    static constexpr std::string_view CLOSED = "closed";

private:
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<vantorix::UILabel> m_friendsLabel;
    std::shared_ptr<vantorix::UILabel> m_goldLabel;
};

} // namespace game
