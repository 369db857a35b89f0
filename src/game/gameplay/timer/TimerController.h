#pragma once

#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class MatchLobby;
class TimerView;

/// The round's clock: the drawer's time to choose, the round, the pause before the next match, and extra time.
class TimerController : public RoomBaseController {
public:
    static constexpr int CLOCK_DESIGNS = 4;

    /// The clock stands over `anchor`, the drawing area's view.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset,
                    runtime::Object* anchor, MatchLobby* lobby);
    /// Another design for the clock shown now; without one the id is not kept.
    void setClockId(int clockId);
    void centerTimer();
    void destroy() override;

    /// Null while no clock is shown.
    const std::shared_ptr<TimerView>& clock() const { return m_clock; }
    int clockId() const { return m_clockId; }

private:
    void show(double seconds, bool alarm = false, bool keepAddTime = false);
    void removeClock();

    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onDraw(const vantorix::MultiplayerMessage& message);
    void onTurn();
    void onStart(const vantorix::MultiplayerMessage& message);
    void onWin(const vantorix::MultiplayerMessage& message);
    void onRawTime(const vantorix::MultiplayerMessage& message);
    void onInRoundPlay(const vantorix::MultiplayerMessage& message);
    void onGuessed(const vantorix::MultiplayerMessage& message);
    void onAddTimeReply(const vantorix::MultiplayerMessage& message);
    void onNoMoney();
    void onAddTimePressed();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<runtime::Object> m_anchor;
    MatchLobby* m_lobby = nullptr;
    std::shared_ptr<TimerView> m_clock;
    bool m_drawing = false;
    bool m_addTimeUsed = false;
    int m_clockId = 0;
    int m_addTimeCost = 0;
};

} // namespace game
