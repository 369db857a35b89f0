#pragma once

#include "game/layout/Popup.h"

#include <array>
#include <vector>

namespace vantorix {
class UIToggleButton;
}

namespace game {

/// An offer of five packs, one chosen at a time, and a buy button: gold or tickets.
class PackOfferView : public Popup {
public:
    static constexpr std::array<int, 5> GOLD_PACKS = {60000, 30000, 10000, 5000, 1000};
    static constexpr std::array<int, 5> TICKET_PACKS = {160, 80, 40, 20, 6};
    static constexpr std::string_view BUY = "onbuy";
    static constexpr std::string_view CLOSE = "onclose";

    /// The gold offer's buttons act as the pointer goes down on them; the tickets offer's on a whole click.
    enum class Buttons { ON_PRESS, ON_CLICK };

    /// `buyButton` names the symbol's buy button.
    PackOfferView(const std::array<int, 5>& packs, std::string buyButton, Buttons buttons);
    void initialize(std::shared_ptr<runtime::Container> container) override;

    /// The amount of the chosen pack, or -1 with none.
    int selectedAmount() const;
    /// The store's combo number of the chosen pack (5 for the first), or -1 with none.
    int selectedCombo() const;

private:
    int selectedIndex() const;
    void onToggle(std::size_t index);

    std::array<int, 5> m_packs;
    std::string m_buyButton;
    Buttons m_buttons;
    std::vector<std::shared_ptr<vantorix::UIToggleButton>> m_toggles;
};

} // namespace game
