#pragma once

#include "game/layout/Popup.h"

#include <array>
#include <vector>

namespace vantorix {
class UIToggleButton;
}

namespace game {

/// An offer of five packs, one chosen at a time, and a buy button that speaks only while a pack is chosen.
class PackOfferView : public Popup {
public:
    using Packs = std::array<int, 5>;

    /// The gold offer's buttons act as the pointer goes down on them; the tickets offer's on a whole click.
    enum class Buttons { ON_PRESS, ON_CLICK };

    struct Setup {
        Packs packs;
        /// The symbol's buy button, and the events of it and of the close button.
        std::string_view buyButton;
        std::string_view buyEvent;
        std::string_view closeEvent;
        Buttons buttons;
    };

    explicit PackOfferView(const Setup& setup);
    void initialize(std::shared_ptr<runtime::Container> container) override;

    /// The amount of the chosen pack, or -1 with none.
    int selectedAmount() const;

protected:
    /// The chosen pack counted from 0, or -1.
    int selectedIndex() const;

private:
    void onToggle(std::size_t index);

    Setup m_setup;
    std::vector<std::shared_ptr<vantorix::UIToggleButton>> m_toggles;
};

} // namespace game
