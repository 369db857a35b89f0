#pragma once

#include "game/mvc/RoomBaseController.h"

#include <functional>

namespace vantorix {
class ContentAsset;
}

namespace game {

class GameRoom;
class GoldRewardView;
class NewLevelView;
class UnlockedRoomView;

/// Keeps a level-up reached in a match and shows it at home: the gold with its coin flying to the top bar, then the
/// room it unlocked, or a plain new-level popup when it brought neither.
class RewardsController : public RoomBaseController {
public:
    using PlayHandler = std::function<void(const std::shared_ptr<GameRoom>&)>;

    RewardsController();
    ~RewardsController() override;

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<vantorix::ContentAsset> uiAssets);
    void showRewards();
    void destroy() override;

    bool changeLevel() const { return m_changeLevel; }
    void setChangeLevel(bool changeLevel) { m_changeLevel = changeLevel; }
    int playerLevel() const { return m_playerLevel; }
    void setPlayerLevel(int level) { m_playerLevel = level; }
    int rewardGold() const { return m_rewardGold; }
    void setRewardGold(int gold) { m_rewardGold = gold; }
    int rewardAvatar() const { return m_rewardAvatar; }
    void setRewardAvatar(int avatar) { m_rewardAvatar = avatar; }
    /// Counted from 1 in the lobby's catalogue; a room outside it counts as none.
    int unlockedRoom() const { return m_unlockedRoom; }
    /// Marks the room available at once; 0 changes nothing.
    void setUnlockedRoom(int room);
    void setOnPlayHandler(PlayHandler handler) { m_onPlayHandler = std::move(handler); }

    const std::shared_ptr<GoldRewardView>& goldPopup() const { return m_goldPopup; }
    const std::shared_ptr<UnlockedRoomView>& roomPopup() const { return m_roomPopup; }
    const std::shared_ptr<NewLevelView>& levelPopup() const { return m_levelPopup; }

private:
    template <class T>
    std::shared_ptr<T> open(const std::string& symbol);
    void openGold();
    void closeGold();
    void openRoom();
    void closeRoom();
    void openLevel();
    void closeLevel();
    void share();
    void onRewardId(const vantorix::MultiplayerMessage& message);
    std::shared_ptr<GameRoom> room(int number) const;

    bool m_changeLevel = false;
    int m_playerLevel = 0;
    int m_rewardGold = 0;
    int m_rewardAvatar = 0;
    int m_unlockedRoom = 0;
    PlayHandler m_onPlayHandler;
    std::shared_ptr<vantorix::ContentAsset> m_uiAssets;
    std::shared_ptr<GoldRewardView> m_goldPopup;
    std::shared_ptr<UnlockedRoomView> m_roomPopup;
    std::shared_ptr<NewLevelView> m_levelPopup;
    /// The gold popup whose coin still flies: it outlives the popup and lands all the same.
    std::shared_ptr<GoldRewardView> m_landingCoin;
};

} // namespace game
