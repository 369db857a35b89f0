/*
 * Declares the popup for the match result, which is also driven by the frame loop. Values come in
 * through setters, while rows are read through a data provider that the view does not own. Presses
 * leave as named events, so whoever listens decides what they do. Three reward flights share one
 * progress value and one animating flag.
 */
#pragma once

#include "game/layout/Popup.h"
#include "vantorix/util/IAnimatedObject.h"

#include <optional>
#include <vector>

namespace vantorix {
class UIButton;
class UIImageHolder;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

class ScoreUserSlot;
class ScoreViewDataProvider;

/// The board after a match: the winner's block, a row for each other player, the way out, and the rewards flying
/// to the top bar.
class ScoreView : public Popup, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view PLAY_AGAIN = "playAgain";
    static constexpr std::string_view MAIN_MENU = "mainMenu";
    static constexpr std::string_view ANIMATION_END = "animationEnd";
    static constexpr std::string_view BRAG = "brag";
    static constexpr int SLOTS = 10;
    static constexpr double PROGRESS_STEP = 0.04;

    /// Where each reward lands; a reward without a target does not fly.
    struct Targets {
        std::optional<runtime::Point> xp;
        std::optional<runtime::Point> gold;
        std::optional<runtime::Point> tickets;
    };

    using Popup::initialize;
    // The using-declaration above keeps any other `initialize` overload of Popup callable, since
    // this override would hide it.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setWinnerName(const std::string& name);
    void setWinnerImage(const std::string& url);
    void setWinnerScore(int score);
    int xp() const { return m_xp; }
    void setXp(int xp);
    int tickets() const { return m_tickets; }
    void setTickets(int tickets);
    int gold() const { return m_gold; }
    void setGold(int gold);
    void setYouWin(bool youWin);
    bool youWin() const { return m_youWin; }
    ScoreViewDataProvider* dataProvider() const { return m_dataProvider; }
    // Only the pointer is kept: the provider has to outlive its use here, or be replaced with null
    // first.
    void setDataProvider(ScoreViewDataProvider* dataProvider) { m_dataProvider = dataProvider; }
    // Replaces all three targets at once, so a target left empty in the new set drops the earlier
    // one.
    void setTargets(Targets targets) { m_targets = targets; }

    void redraw();
    void startInitAnimation();
    void startAnimation(int gold, int xp);
    void onFrame(double elapsed) override;

    const std::vector<std::shared_ptr<ScoreUserSlot>>& slots() const { return m_slots; }

private:
    // What one reward needs for its own flight; it starts idle, with `flying` false.
    struct Flight {
        std::shared_ptr<vantorix::UIMovie> clip;
        runtime::Point start;
        runtime::Point end;
        runtime::Point perpendicular;
        bool flying = false;
    };

    void launch(Flight& flight, const std::shared_ptr<vantorix::UILabel>& from,
                const std::optional<runtime::Point>& to);
    // Const like `land`: both may change the flight passed in, but not the progress or the flags
    // of the view.
    void place(Flight& flight) const;
    void land(Flight& flight, int framesFromEnd) const;
    void onMainMenu() { dispatch(MAIN_MENU); }
    void onPlayAgain() { dispatch(PLAY_AGAIN); }
    void onBrag() { dispatch(BRAG); }

    ScoreViewDataProvider* m_dataProvider = nullptr;
    std::vector<std::shared_ptr<ScoreUserSlot>> m_slots;
    std::shared_ptr<vantorix::UILabel> m_xpLabel;
    std::shared_ptr<vantorix::UILabel> m_coinsLabel;
    std::shared_ptr<vantorix::UILabel> m_ticketsLabel;
    std::shared_ptr<vantorix::UILabel> m_pointsLabel;
    std::shared_ptr<vantorix::UILabel> m_winnerLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_winnerPicture;
    std::shared_ptr<vantorix::UIButton> m_bragButton;
    std::shared_ptr<runtime::Node> m_bragSign;
    Targets m_targets;
    Flight m_star;
    Flight m_coin;
    Flight m_ticket;
    int m_xp = 0;
    int m_gold = 0;
    int m_tickets = 0;
    bool m_youWin = false;
    // There is one progress for star, coin and ticket; only `Flight::flying` tells them apart in
    // state.
    double m_progress = 0;
    bool m_animating = false;
};

} // namespace game
