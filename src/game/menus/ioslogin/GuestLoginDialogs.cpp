/*
 * Puts up the guest login form and passes its two buttons on to the handlers given with it, and
 * shows or hides the loading screen. Opening the form replaces an earlier one and hides the
 * loading screen. The buttons do not close the form themselves; that takes closeGuestDialog() or
 * another opening.
 */
#include "game/menus/ioslogin/GuestLoginDialogs.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/ioslogin/LoginAsGuestView.h"
#include "game/menus/preloader/LoadingViewBase.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void GuestLoginDialogs::openGuestDialog(const Guest& guest, Handlers handlers)
{
    closeGuestDialog();
    m_handlers = std::move(handlers);
    hideLoading();
    // The asset manager and the popup manager must exist by now, as both are used without a check.
    const auto container = vantorix::services().getUIManager()->factory()->createUIContainer(
        AssetManager::instance()->getAsset(AssetManager::UI_ASSETS).get(), "signIn_2");
    m_form = PopupLayoutManager::instance()->createPopup<LoginAsGuestView>(
        nullptr, container, PopupLayoutManager::ALIGN_CENTER_CENTER, true);
    // Disabled first, so that the stored name comes in the grey of a disabled form.
    if (!guest.enabled) {
        m_form->setEnabled(false);
        m_form->setGender(guest.gender);
        m_form->setUserName(guest.userName);
    }
    // An enabled form skips the block above and starts without the guest's stored gender and name.
    m_form->addListener(LoginAsGuestView::PLAY, this, &GuestLoginDialogs::onPlay);
    m_form->addListener(LoginAsGuestView::LOGIN_AS_FACEBOOK, this, &GuestLoginDialogs::onSocialLogin);
}

void GuestLoginDialogs::closeGuestDialog()
{
    PopupLayoutManager::close(m_form);
}

void GuestLoginDialogs::showLoading(const std::string& text)
{
    // There may be no loading view, in which case the text is dropped.
    if (auto* loading = LoadingViewBase::i())
        loading->display(text);
}

void GuestLoginDialogs::hideLoading()
{
    if (auto* loading = LoadingViewBase::i())
        loading->hide();
}

void GuestLoginDialogs::onPlay()
{
    // Gender and name are read from the form at the click, so the handler gets what it holds at
    // that moment. An empty handler makes the button do nothing.
    if (m_handlers.onPlay)
        m_handlers.onPlay(m_form->gender(), m_form->userName());
}

void GuestLoginDialogs::onSocialLogin()
{
    if (m_handlers.onSocialLogin)
        m_handlers.onSocialLogin();
}

} // namespace game
