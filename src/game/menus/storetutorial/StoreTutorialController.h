#pragma once

#include "game/mvc/RoomBaseController.h"

#include <array>
#include <functional>

namespace game {

class StoreTutorialView;

/// The guided visit of the shop for new players, whose step the server keeps: visit the store, open the colours,
/// take the free basic palette, be congratulated.
class StoreTutorialController : public RoomBaseController {
public:
    static constexpr std::string_view STORE_TUTORIAL_COMPLETE = "storetutorialcomplete";
    static constexpr std::string_view GET_STORE_TUTORIAL_STEP = "getstoretutorialstep";
    static constexpr std::string_view BUY_BASIC_PALETTE = "buybasicpalette";
    static constexpr int STEP_1_VISIT_STORE = 0;
    static constexpr int STEP_2_SELECT_COLOR_STORE = 1;
    static constexpr int STEP_3_BUY_BASIC_PALETTE = 2;
    static constexpr int STEP_4_CONGRATULATE_PLAYER = 3;
    static constexpr int TOTAL_STEPS = 3;

    void initialize(std::shared_ptr<vantorix::Room> room);
    /// Asks the server for the step; the answer opens it, or announces that the tour is over.
    void handleStoreTutorial();
    void handleSelectColorStore();
    /// While `busy` answers true, another popup has the player's attention and no step opens.
    void setBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    /// That popup came up: an open step closes, to be asked for again by `resume`.
    void giveWay();
    /// Asks the server for the step again when one was closed or answered while busy.
    void resume();
    void destroy() override;

    /// The popup of that step, or null.
    const std::shared_ptr<StoreTutorialView>& popup(int step) const { return m_popups[static_cast<std::size_t>(step)]; }

private:
    void onStep(const vantorix::MultiplayerMessage& message);
    void onBasicPalette();
    void openStep(int step);
    /// Opens the shop, and its colours from step 2 on, under the popup of the step.
    void showShop(int step);
    void open(int step);
    void closeAll();
    /// Shown while it lies on a layer: a sweep of every popup ends a step as its close does.
    bool isOpen(int step) const;

    /// Keeps a step from opening while busy, to be asked for again by `resume`.
    bool holdsBack();

    std::array<std::shared_ptr<StoreTutorialView>, TOTAL_STEPS + 1> m_popups;
    std::function<bool()> m_busy;
    bool m_askOnResume = false;
};

} // namespace game
