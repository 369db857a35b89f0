#pragma once

#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class Achievement;
class ContentAsset;
} // namespace vantorix

namespace game {

class AchievementView;

/// Opens an achievement's details once its goals have come, and buys a goal for gold on the server's word.
class AchievementController : public RoomBaseController {
public:
    static constexpr std::string_view BUY_GOAL = "buyGoal";
    static constexpr std::string_view TRANSACTION_COMPLETED = "transactionCompleted";
    static constexpr std::string_view ACCOMPLISHED = "achievementsAccomplished";
    static constexpr std::string_view NO_MONEY = "noMoney";

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    /// Ignored while a popup is shown or the goals of an earlier open are on their way; otherwise a purchase that is
    /// still waiting for its reply no longer holds the buy buttons.
    void open(const std::shared_ptr<vantorix::Achievement>& achievement);
    void close();
    void destroy() override;

    /// The popup shown, or null; a popup that a sweep of every popup took away counts as closed.
    std::shared_ptr<AchievementView> popup() const;
    bool buying() const { return m_buying; }
    bool loading() const { return m_loading; }

private:
    void onLoaded(const std::shared_ptr<vantorix::Achievement>& achievement);
    void onBuyGoal(const runtime::Event& event);
    void onTransactionCompleted(const vantorix::MultiplayerMessage& message);
    void onAccomplished(const vantorix::MultiplayerMessage& message);
    void onNoMoney();
    void stopBuying();

    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<vantorix::Achievement> m_achievement;
    std::shared_ptr<AchievementView> m_popup;
    bool m_buying = false;
    int m_buyingIndex = -1;
    bool m_loading = false;
    /// Changes with every open and close, so that goals that come for an open given up are dropped.
    unsigned m_opening = 0;
};

} // namespace game
