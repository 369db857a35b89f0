#pragma once

#include "game/mvc/View.h"

#include <map>
#include <vector>

namespace runtime {
class Tween;
}

namespace vantorix {
class UIButton;
}

namespace game {

class Player;
class PlayerCellView;
class PlayersViewDataProvider;

/// The roster panel: ten rows, the leader repeated in a first-place cell, an invite slot while there is room, and
/// rows that slide into a new order after a round.
class PlayersView : public View {
public:
    static constexpr std::string_view INVITE_FRIENDS = "invitefriends";
    static constexpr int SLOTS = 10;
    static constexpr double SLIDE_SECONDS = 0.5;

    using View::initialize;
    /// Takes the screen's "leftTable.friendsHolder"; without an invite slot (the web portal) there is no invite.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    PlayersViewDataProvider* dataProvider() const { return m_dataProvider; }
    void setDataProvider(PlayersViewDataProvider* dataProvider) { m_dataProvider = dataProvider; }

    void redraw();
    /// Slides the cells of the last redraw into the provider's new order, one slot at a time.
    void startAnimation();
    /// Ends a re-sort at once and redraws.
    void stopAnimation();
    bool animating() const { return m_animating; }

    /// In layer space: the middle of that slot's points.
    runtime::Point getScorePosition(int slot) const;
    /// In layer space: where a row's check mark lands.
    runtime::Point getMarkPosition(int slot) const;
    double height() const override { return 233; }

    /// The cell standing at a slot now.
    const std::shared_ptr<PlayerCellView>& cellAt(int slot) const { return m_cells.at(static_cast<std::size_t>(slot)); }
    const std::shared_ptr<PlayerCellView>& firstCell() const { return m_firstCell; }
    const std::shared_ptr<vantorix::UIButton>& inviteButton() const { return m_inviteButton; }
    bool inviteShown() const;

private:
    void onInvite();
    void fill(PlayerCellView& cell, const Player& player) const;
    void nextStep();
    void onSlid();
    void endAnimation();
    runtime::Rect slotRectangle(int slot) const;

    PlayersViewDataProvider* m_dataProvider = nullptr;
    std::vector<std::shared_ptr<PlayerCellView>> m_cells;
    std::vector<double> m_homes;
    std::shared_ptr<PlayerCellView> m_firstCell;
    std::shared_ptr<runtime::Container> m_inviteSlot;
    std::shared_ptr<vantorix::UIButton> m_inviteButton;
    std::map<const Player*, std::shared_ptr<PlayerCellView>> m_cellOf;

    bool m_animating = false;
    int m_target = -1;
    std::vector<std::shared_ptr<Player>> m_toPlace;
    std::vector<runtime::Weak<runtime::Tween>> m_slides;
};

} // namespace game
