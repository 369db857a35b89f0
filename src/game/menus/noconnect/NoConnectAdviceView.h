#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Says why the player was taken out of a match: the account played elsewhere, or the room was locked for them.
class NoConnectAdviceView : public Popup {
public:
    static constexpr std::string_view GOTO_MAIN_MENU = "gotomainmenu";
    static constexpr std::string_view SYMBOL = "noConnect";

    using Popup::initialize;
    /// Both texts start hidden.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Shows the one text of that reason.
    void setIsMultisessionAdvice(bool multisession);
};

} // namespace game
