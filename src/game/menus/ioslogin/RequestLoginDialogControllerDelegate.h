#pragma once

namespace game {

class RequestLoginDialogController;

/// Told when a guest asks to sign in from the offer.
class RequestLoginDialogControllerDelegate {
public:
    virtual ~RequestLoginDialogControllerDelegate() = default;
    virtual void requestedLogin(RequestLoginDialogController& controller) = 0;
};

} // namespace game
