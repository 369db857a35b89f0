#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The offer to sign in, shown to a guest who tries something that needs the social network.
class RequestLoginDialogView : public Popup {
public:
    static constexpr std::string_view LOG_IN = "logIn";
    static constexpr std::string_view CLOSE = "close";

    void initialize(std::shared_ptr<vantorix::UIContainer> container) override;

private:
    void onLogIn() { dispatch(runtime::Event(LOG_IN)); }
    void onClose() { dispatch(runtime::Event(CLOSE)); }
};

} // namespace game
