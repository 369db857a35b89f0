#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The first sign-in choice: sign in through the social network, or play as a guest.
class IOSLoginView : public Popup {
public:
    static constexpr std::string_view LOGIN_AS_GUEST = "loginAsGuest";
    static constexpr std::string_view LOGIN_AS_FACEBOOK = "loginAsFacebook";

    using Popup::initialize;
    /// Reached through the widget's `initialize`, which the popup layout manager calls.
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void onSignIn() { dispatch(runtime::Event(LOGIN_AS_FACEBOOK)); }
    void onNotNow() { dispatch(runtime::Event(LOGIN_AS_GUEST)); }
};

} // namespace game
