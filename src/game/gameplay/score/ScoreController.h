#pragma once

#include "game/gameplay/score/ScoreViewDataProvider.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

#include <string>
#include <vector>

namespace vantorix {
class ContentAsset;
}

namespace game {

class GameplayControllerDelegate;
class MatchLobby;
class MatchOverView;
class ScoreView;

/// The end of a match: the match-over notice, then the score board, and the rewards credited to the top bar when
/// their flights land.
class ScoreController : public RoomBaseController, public ScoreViewDataProvider {
public:
    static constexpr runtime::Milliseconds MATCH_OVER_MS = 3000;

    GameplayControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

    /// The match-over notice stands over `canvasAnchor`, the board over `screenAnchor`.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset,
                    runtime::Object* screenAnchor, MatchLobby* lobby, runtime::Object* canvasAnchor = nullptr);
    std::optional<ScoreItem> scoreItemForIndex(ScoreView& view, int index) override;
    void destroy() override;

    const std::shared_ptr<ScoreView>& board() const { return m_board; }
    const std::shared_ptr<MatchOverView>& matchOver() const { return m_matchOver; }
    /// Fires the match-over wait at once.
    void showBoardNow() { onMatchOverTimer(); }

private:
    void onInit(const vantorix::MultiplayerMessage& message);
    void onLevelUp(const vantorix::MultiplayerMessage& message);
    void onWin(const vantorix::MultiplayerMessage& message);
    void onRewardId(const vantorix::MultiplayerMessage& message);
    void onMatchOverTimer();
    void onAnimationEnd();
    void onMainMenu();
    void onPlayAgain();
    void onBrag();
    void closeBoard();
    void closeMatchOver();
    void publishScore(int score);
    /// The rewards of the board go to the top bar once, whether its flights land or it closes first.
    void credit();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<runtime::Object> m_screenAnchor;
    runtime::Weak<runtime::Object> m_canvasAnchor;
    MatchLobby* m_lobby = nullptr;
    GameplayControllerDelegate* m_delegate = nullptr;
    std::shared_ptr<ScoreView> m_board;
    std::shared_ptr<MatchOverView> m_matchOver;
    int m_myId = -1;
    /// One player's result of the match, the winner first.
    struct Result {
        int id = 0;
        std::string name;
        int score = 0;
        int xpEarned = 0;
        double xpProgress = 0;
        int gold = 0;
        int tickets = 0;
    };
    std::vector<Result> m_win;
    std::vector<ScoreItem> m_rows;
    int m_xpToCredit = 0;
    int m_goldToCredit = 0;
    int m_ticketsToCredit = 0;
    bool m_credited = true;
    double m_progress = 0;
    bool m_levelUp = false;
    int m_level = -1;
    int m_levelXp = -1;
    int m_xpToLevel = -1;
    std::string m_rewardId;
    runtime::Timer m_matchOverTimer;
};

} // namespace game
