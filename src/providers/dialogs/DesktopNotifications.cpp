/*
 * Keeps notices in a shared record and shows the ones that are due as banners, one at a time. A
 * timer runs showDue, which takes a due notice out of the record and passes it to show; m_shown
 * then holds it until a button answers it or it is put back. A tap reaches the listener through
 * onTapped, or waits in m_untold until there is one.
 */
#include "providers/dialogs/DesktopNotifications.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"
#include "runtime/services/SharedRecord.h"

namespace providers::dialogs {

DesktopNotifications::DesktopNotifications(std::shared_ptr<DialogHost> host)
    : m_banner(std::make_shared<ConfirmDialog>(std::move(host))), m_schedule(runtime::SharedRecord::open(STORE))
{
    m_check.every(CHECK_INTERVAL, this, &DesktopNotifications::showDue);
    // The first check comes right after construction instead of one interval later, but not inside
    // the constructor.
    runtime::later(this, &DesktopNotifications::showDue);
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::schedule(const std::string& code, const Notice& notice)
{
    // The code is the key, so scheduling the same code again replaces the earlier notice.
    m_schedule->data().set(code, runtime::Record{{"actionLabel", notice.actionLabel},
                                                 {"title", notice.title},
                                                 {"body", notice.body},
                                                 {"fireDate", static_cast<double>(notice.fireDate)}});
    m_schedule->flush();
}

void DesktopNotifications::cancel(const std::string& code)
{
    m_schedule->data().erase(code);
    m_schedule->flush();
}

void DesktopNotifications::cancelAll()
{
    m_schedule->data() = runtime::Record{};
    m_schedule->flush();
}

void DesktopNotifications::setActionListener(ActionListener listener)
{
    m_listener = std::move(listener);
    // The stored code is taken out before the call, so it is told once. Setting an empty listener
    // leaves it waiting.
    if (m_listener && m_untold)
        m_listener(*std::exchange(m_untold, std::nullopt));
}

void DesktopNotifications::showDue()
{
    const bool heldBack = m_holdBack && m_holdBack();
    if (m_banner->isOpen()) {
        if (heldBack && m_shown) {
            m_banner->dismiss();
            // The notice goes back with its old fireDate, which has already passed, so the first
            // check that is not held back and finds no banner open can show it again.
            const auto [code, notice] = *std::exchange(m_shown, std::nullopt);
            schedule(code, notice);
        }
        return;
    }
    if (heldBack)
        return;
    const auto now = static_cast<double>(runtime::Scheduler::instance().wallTime());
    for (const auto& [code, notice] : m_schedule->data().record()) {
        if (notice["fireDate"].toNumber() > now)
            continue;
        const Notice shown{.actionLabel = notice["actionLabel"].toText(),
                           .title = notice["title"].toText(),
                           .body = notice["body"].toText(),
                           .fireDate = static_cast<std::int64_t>(notice["fireDate"].toNumber())};
        // A notice shows once, like the device's.
        const auto due = code;
        // The erase removes the entry that code refers to, so the copy is used from here on. The
        // return below ends the loop before it could step on from the erased entry.
        m_schedule->data().erase(due);
        m_schedule->flush();
        show(due, shown);
        return;
    }
}

void DesktopNotifications::show(const std::string& code, const Notice& notice)
{
    auto panel = std::make_shared<DialogPanel>("notification", notice.title, 520, 220);
    panel->addText("bodyLabel", notice.body, {30, 40, 460, 56}, DialogPanel::Style::Body, true);
    m_shown.emplace(code, notice);
    m_banner->open(std::move(panel),
                   {{"actionBtn", notice.actionLabel.empty() ? "OK" : notice.actionLabel, DialogLook::GO,
                     runtime::bound(this,
                                    [this, code] {
                                        // Cleared before the listener is told, so an answered
                                        // notice cannot be put back in the schedule.
                                        m_shown.reset();
                                        onTapped(code);
                                    })},
                    {"closeBtn", "Later", DialogLook::PAPER, runtime::bound(this, [this] { m_shown.reset(); })}},
                   true);
}

void DesktopNotifications::onTapped(const std::string& code)
{
    if (m_listener)
        m_listener(code);
    else
        m_untold = code;
}

} // namespace providers::dialogs
