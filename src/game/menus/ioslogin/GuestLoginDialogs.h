#pragma once

#include "game/Services/Resources/PIOIOS/LoginDialogs.h"

namespace game {

class LoginAsGuestView;

/// What the login shows, in the game's own screens: the guest sign-in form over the screen, and the loading view.
class GuestLoginDialogs : public LoginDialogs {
public:
    /// Replaces a form that is open.
    void openGuestDialog(const Guest& guest, Handlers handlers) override;
    void closeGuestDialog() override;
    void showLoading(const std::string& text) override;
    void hideLoading() override;

private:
    void onPlay();
    void onSocialLogin();

    std::shared_ptr<LoginAsGuestView> m_form;
    Handlers m_handlers;
};

} // namespace game
