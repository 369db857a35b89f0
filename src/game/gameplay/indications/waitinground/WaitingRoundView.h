#pragma once

#include "game/layout/Popup.h"

namespace vantorix {
class UIComponent;
class UILabel;
} // namespace vantorix

namespace game {

/// How many drawings the running match has left: as a popup that offers to join now or wait, or as the tool bar's
/// small bar while the player waits.
class WaitingRoundView : public Popup {
public:
    static constexpr auto JOIN = "join";
    static constexpr auto WAIT = "wait";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setRoundsLeft(int roundsLeft);

private:
    std::shared_ptr<vantorix::UILabel> m_roundsLeftLabel;
    std::shared_ptr<vantorix::UIComponent> m_textStatic;
    std::shared_ptr<vantorix::UIComponent> m_text3;
};

} // namespace game
