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
    runtime::later(this, &DesktopNotifications::showDue);
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::schedule(const std::string& code, const Notice& notice)
{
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
    if (m_listener && m_untold)
        m_listener(*std::exchange(m_untold, std::nullopt));
}

void DesktopNotifications::showDue()
{
    if (m_banner->isOpen() || (m_holdBack && m_holdBack()))
        return;
    const auto now = static_cast<double>(runtime::Scheduler::instance().wallTime());
    for (const auto& [code, notice] : m_schedule->data().record()) {
        if (notice["fireDate"].toNumber() > now)
            continue;
        auto panel = std::make_shared<DialogPanel>("notification", notice["title"].toText(), 520, 220);
        panel->addText("bodyLabel", notice["body"].toText(), {30, 40, 460, 56}, DialogPanel::Style::Body, true);
        const auto label = notice["actionLabel"].toText();
        m_banner->open(std::move(panel),
                       {{"actionBtn", label.empty() ? "OK" : label, DialogLook::GO,
                         runtime::bound(this, [this, code = code] { onTapped(code); })},
                        {"closeBtn", "Later", DialogLook::PAPER, nullptr}},
                       true);
        // A notice shows once, like the device's.
        const auto shown = code;
        m_schedule->data().erase(shown);
        m_schedule->flush();
        return;
    }
}

void DesktopNotifications::onTapped(const std::string& code)
{
    if (m_listener)
        m_listener(code);
    else
        m_untold = code;
}

} // namespace providers::dialogs
