/*
 * Shows a popup of packs, of which at most one is selected, and turns its buy and close buttons
 * into the events named in the setup. The toggles themselves hold the selection: initialize()
 * selects one at the start, onToggle() clears the others on each press, and the getters search the
 * toggles again on every call.
 */
#include "game/buy/PackOfferView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

PackOfferView::PackOfferView(const Setup& setup) : m_setup(setup) {}

void PackOfferView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& offer = *uiContainer();
    m_toggles.clear();
    // Toggle names count from 1 and packs from 0, so packs[0] belongs to "checkSlotToggle_1".
    for (std::size_t index = 0; index < m_setup.packs.size(); ++index) {
        auto toggle = offer.child<vantorix::UIToggleButton>("checkSlotToggle_" + std::to_string(index + 1));
        toggle->setSelected(false);
        // A toggle flips as the pointer goes down on it, so the others are cleared then too.
        toggle->addListener(runtime::PointerEvent::PRESS, this, [this, index] { onToggle(index); });
        m_toggles.push_back(std::move(toggle));
    }
    // Half the players see the middle pack first, the others the smallest.
    const auto me = vantorix::services().getMySocialPlayerHandler();
    const std::string id = me ? me->id() : std::string();
    // The code of the id's last character decides: "7" is 55, odd, and selects index 2; "8" is 56,
    // even, and selects index 4. Without a player or an id it is index 4. Both need a setup of at
    // least five packs.
    const bool odd = !id.empty() && (static_cast<unsigned char>(id.back()) % 2 == 1);
    m_toggles[odd ? 2 : 4]->setSelected(true);
    const auto event =
        m_setup.buttons == Buttons::ON_PRESS ? runtime::PointerEvent::PRESS : runtime::PointerEvent::CLICK;
    offer.child<vantorix::UIButton>(m_setup.buyButton)->addListener(event, this, [this] {
        // Pressing the selected toggle clears it, so there may be no pack to buy; the button then
        // does nothing.
        if (selectedIndex() >= 0)
            dispatch(m_setup.buyEvent);
    });
    offer.child<vantorix::UIButton>("close_btn")->addListener(event, this, [this] { dispatch(m_setup.closeEvent); });
}

void PackOfferView::onToggle(std::size_t index)
{
    for (std::size_t other = 0; other < m_toggles.size(); ++other)
        if (other != index)
            m_toggles[other]->setSelected(false);
}

int PackOfferView::selectedIndex() const
{
    for (std::size_t index = 0; index < m_toggles.size(); ++index)
        if (m_toggles[index]->selected())
            return static_cast<int>(index);
    return -1;
}

int PackOfferView::selectedAmount() const
{
    const int index = selectedIndex();
    return index < 0 ? -1 : m_setup.packs[static_cast<std::size_t>(index)];
}

} // namespace game
