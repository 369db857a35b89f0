/*
 * Keeps at most one sign-in offer on screen and passes its acceptance on. show() builds the popup
 * and listens to its two events: CLOSE leads to hide(), LOG_IN to onLogIn(), which closes the
 * dialog and then calls the delegate.
 */
#include "game/menus/ioslogin/RequestLoginDialogController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/ioslogin/RequestLoginDialogView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

RequestLoginDialogController& RequestLoginDialogController::instance()
{
    static const auto controller = std::make_shared<RequestLoginDialogController>();
    return *controller;
}

void RequestLoginDialogController::show()
{
    if (shown())
        return;
    // shown() is also false for a dialog that has left the layer while m_dialog still points to
    // it, so that one is closed before a new one takes its place.
    hide();
    const auto container = vantorix::services().getUIManager()->factory()->createUIContainer(
        AssetManager::instance()->getAsset(AssetManager::UI_ASSETS).get(), "LogIn");
    m_dialog = PopupLayoutManager::instance()->createPopup<RequestLoginDialogView>(
        nullptr, container, PopupLayoutManager::ALIGN_CENTER_CENTER, true);
    m_dialog->addListener(RequestLoginDialogView::LOG_IN, this, &RequestLoginDialogController::onLogIn);
    m_dialog->addListener(RequestLoginDialogView::CLOSE, this, &RequestLoginDialogController::hide);
}

bool RequestLoginDialogController::shown() const
{
    return m_dialog && m_dialog->isOnLayer();
}

void RequestLoginDialogController::hide()
{
    PopupLayoutManager::close(m_dialog);
}

void RequestLoginDialogController::onLogIn()
{
    hide();
    // The delegate is held weakly and may be gone by now; the click then just closes the dialog.
    if (auto* delegate = m_delegate.get())
        delegate->requestedLogin(*this);
}

} // namespace game
