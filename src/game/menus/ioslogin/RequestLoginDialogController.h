#pragma once

#include "game/menus/ioslogin/RequestLoginDialogControllerDelegate.h"
#include "game/mvc/Controller.h"

namespace game {

class RequestLoginDialogView;

/// Offers a guest to sign in, at most once at a time, and tells its delegate when the guest accepts.
class RequestLoginDialogController : public Controller {
public:
    /// Made on first use.
    static RequestLoginDialogController& instance();

    /// Does nothing while the offer shows.
    void show();
    /// Does nothing while it does not.
    void hide();
    /// A dialog that a sweep of the screen took away, as the end of a match does, is no longer shown.
    bool shown() const;

    RequestLoginDialogControllerDelegate* delegate() const { return m_delegate.get(); }
    /// The delegate is an `Object`, watched without being owned.
    void setDelegate(RequestLoginDialogControllerDelegate* delegate) { m_delegate = delegate; }

private:
    void onLogIn();

    std::shared_ptr<RequestLoginDialogView> m_dialog;
    runtime::Weak<RequestLoginDialogControllerDelegate> m_delegate;
};

} // namespace game
