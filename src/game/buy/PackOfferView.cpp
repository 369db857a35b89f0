#include "game/buy/PackOfferView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

PackOfferView::PackOfferView(const std::array<int, 5>& packs, std::string buyButton, Buttons buttons)
    : m_packs(packs), m_buyButton(std::move(buyButton)), m_buttons(buttons)
{
}

void PackOfferView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& offer = *uiContainer();
    m_toggles.clear();
    for (std::size_t index = 0; index < m_packs.size(); ++index) {
        auto toggle = offer.child<vantorix::UIToggleButton>("checkSlotToggle_" + std::to_string(index + 1));
        toggle->setSelected(false);
        // A toggle flips as the pointer goes down on it, so the others are cleared then too.
        toggle->addListener(runtime::PointerEvent::PRESS, this, [this, index] { onToggle(index); });
        m_toggles.push_back(std::move(toggle));
    }
    // Half the players see the middle pack first, the others the smallest.
    const auto me = vantorix::services().getMySocialPlayerHandler();
    const std::string id = me ? me->id() : std::string();
    const bool odd = !id.empty() && (static_cast<unsigned char>(id.back()) % 2 == 1);
    m_toggles[odd ? 2 : 4]->setSelected(true);
    const auto event = m_buttons == Buttons::ON_PRESS ? runtime::PointerEvent::PRESS : runtime::PointerEvent::CLICK;
    offer.child<vantorix::UIButton>(m_buyButton)->addListener(event, this, [this] { dispatch(BUY); });
    offer.child<vantorix::UIButton>("close_btn")->addListener(event, this, [this] { dispatch(CLOSE); });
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
    return index < 0 ? -1 : m_packs[static_cast<std::size_t>(index)];
}

int PackOfferView::selectedCombo() const
{
    const int index = selectedIndex();
    return index < 0 ? -1 : static_cast<int>(m_packs.size()) - index;
}

} // namespace game
