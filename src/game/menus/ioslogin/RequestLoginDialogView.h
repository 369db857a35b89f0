#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The offer to sign in, shown to a guest who tries something that needs the social network.
class RequestLoginDialogView : public Popup {
public:
    static constexpr std::string_view LOG_IN = "logIn";
    static constexpr std::string_view CLOSE = "close";

    using Popup::initialize;
    /// Reached through the widget's `initialize`, which the popup layout manager calls.
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void onLogIn() { dispatch(runtime::Event(LOG_IN)); }
    void onClose() { dispatch(runtime::Event(CLOSE)); }
};

} // namespace game
