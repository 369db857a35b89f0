#pragma once

#include "game/mvc/View.h"
#include "runtime/core/Timer.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/util/IAnimatedObject.h"

#include <functional>
#include <vector>

namespace vantorix {
class ContentAsset;
class UIButton;
class UIContainer;
class UIMovie;
} // namespace vantorix

namespace game {

class GameRoom;
class AchievementsMiniWindowView;
class RoomsGameSetViewDataProvider;

/// The main menu's room chooser: the room in the centre between its neighbours, sliding one way or the other.
class RoomsGameSetView : public View, public vantorix::IAnimatedObject {
public:
    static constexpr int PREV = -1;
    static constexpr int NONE = 0;
    static constexpr int NEXT = 1;
    static constexpr runtime::Milliseconds REFRESH_INTERVAL = 10'000;

    RoomsGameSetView();
    ~RoomsGameSetView() override;

    /// Finds its parts in the menu's child "rooms"; the UI bundle holds the room symbols.
    using View::initialize;
    void initialize(std::shared_ptr<vantorix::UIContainer> menu);
    /// Shows that room in the centre, playable.
    void update(int position);
    void onRoomPurchased(const GameRoom& room);
    /// Gives the centre room's achievements to the small window again, from its first page.
    void updateAchievementData();
    const std::shared_ptr<AchievementsMiniWindowView>& achievementsMiniWindow() const { return m_achievements; }
    void onFrame(double seconds) override;
    void destroy() override;

    int currentRoomIndex() const { return m_currentRoomIndex; }
    /// True while a slide runs.
    bool sliding() const { return m_sliding; }
    void setDataProvider(RoomsGameSetViewDataProvider* provider) { m_dataProvider = provider; }
    RoomsGameSetViewDataProvider* dataProvider() const { return m_dataProvider; }
    void setOnPlayHandler(std::function<void(int)> handler) { m_onPlayHandler = std::move(handler); }
    void setOnBuyRoomHandler(std::function<void(int)> handler) { m_onBuyRoomHandler = std::move(handler); }
    void setOnBackMainMenuHandler(std::function<void()> handler) { m_onBackMainMenuHandler = std::move(handler); }

    /// "Awaiting Players!", "Players Waiting!" or "Play Now!".
    static std::string playersText(int userCount);

private:
    using Slot = std::shared_ptr<vantorix::UIContainer>;

    int count();
    int wrap(int position);
    std::shared_ptr<GameRoom> room(int position);
    void fill(const Slot& slot, std::string_view path, int position, bool locked);
    void showDetails(int position);
    void slide(int direction);
    void startSlide();
    void onPrevPressed();
    void onNextPressed();
    void onRelease();
    void onPlay();
    void onBuy();
    void onReturn();
    void refreshPlayers();

    std::shared_ptr<vantorix::ContentAsset> m_asset;
    RoomsGameSetViewDataProvider* m_dataProvider = nullptr;
    int m_currentRoomIndex = 0;
    int m_direction = NONE;
    bool m_sliding = false;
    int m_currentRoomAnimFrame = 0;
    std::shared_ptr<vantorix::UIContainer> m_rooms;
    std::shared_ptr<vantorix::UIButton> m_prevButton;
    std::shared_ptr<vantorix::UIButton> m_nextButton;
    std::shared_ptr<vantorix::UIMovie> m_roomAnimHelper1;
    std::shared_ptr<vantorix::UIMovie> m_roomAnimHelper2;
    std::shared_ptr<vantorix::UIContainer> m_roomL;
    std::shared_ptr<vantorix::UIContainer> m_roomR;
    std::shared_ptr<vantorix::UIContainer> m_miniWindow;
    std::shared_ptr<AchievementsMiniWindowView> m_achievements;
    std::vector<std::shared_ptr<vantorix::UIMovie>> m_coins;
    std::vector<std::shared_ptr<vantorix::UIContainer>> m_roomsByID;
    std::shared_ptr<vantorix::UIContainer> m_currentContainer;
    std::shared_ptr<vantorix::UIButton> m_playButton;
    std::shared_ptr<vantorix::UIButton> m_buyButton;
    std::function<void(int)> m_onPlayHandler;
    std::function<void(int)> m_onBuyRoomHandler;
    std::function<void()> m_onBackMainMenuHandler;
    /// The price on a locked room's buy button.
    vantorix::DecimalFormat m_decimalFormat{"###,###,###"};
    runtime::Timer m_refreshTimer;
};

} // namespace game
