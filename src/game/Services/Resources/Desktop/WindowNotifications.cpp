/*
 * Hands the game's reminders to the provider that shows them, and tells that provider when to hold
 * them back. The rest is plain forwarding.
 */
#include "game/Services/Resources/Desktop/WindowNotifications.h"

#include "game/layout/PopupLayoutManager.h"
#include "providers/dialogs/DesktopNotifications.h"

namespace game {

WindowNotifications::WindowNotifications(std::shared_ptr<providers::dialogs::DesktopNotifications> notifications)
    : m_notifications(std::move(notifications))
{
    // A reminder is one more notice: it waits while the game's dialogs, notices and tips take their turns.
    m_notifications->setHoldBack([] {
        // Looked up at each call, because the popup manager may not exist when this object is
        // made. While there is none, the answer is false and nothing is held back. The lambda
        // captures nothing, so it may outlive this object.
        const auto* popups = PopupLayoutManager::instance();
        return popups && popups->isTakingTurns();
    });
}

void WindowNotifications::schedule(const vantorix::INotification& notice)
{
    m_notifications->schedule(
        notice.id,
        {.actionLabel = notice.actionLabel, .title = notice.title, .body = notice.body, .fireDate = notice.fireDate});
}

void WindowNotifications::cancel(const std::string& code)
{
    m_notifications->cancel(code);
}

void WindowNotifications::cancelAll()
{
    m_notifications->cancelAll();
}

bool WindowNotifications::hasActionListener() const
{
    return m_notifications->hasActionListener();
}

void WindowNotifications::setActionListener(ActionListener listener)
{
    m_notifications->setActionListener(std::move(listener));
}

} // namespace game
