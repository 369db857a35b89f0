/*
 * Imitates an advert service with a card drawn in a dialog. The calls must come in the order
 * start, cache, show: cache does nothing until start has had both values, and show fails for a
 * placement that is not cached.
 */
#include "providers/dialogs/HouseAdverts.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"
#include "runtime/core/Scheduler.h"
#include "runtime/services/Environment.h"

namespace providers::dialogs {

bool HouseAdverts::isSupported()
{
    return runtime::Environment::setting("HOUSE_ADS") == "1";
}

HouseAdverts::HouseAdverts(std::shared_ptr<DialogHost> host)
    : m_dialog(std::make_shared<ConfirmDialog>(std::move(host)))
{
}

void HouseAdverts::start(const std::string& appId, const std::string& signature)
{
    m_started = !appId.empty() && !signature.empty();
}

void HouseAdverts::cache(const std::string& placement)
{
    if (m_started)
        m_cached.insert(placement);
}

void HouseAdverts::show(const std::string& placement, Handlers handlers)
{
    // The erase both tests and spends the placement, so each show needs a cache call of its own.
    if (!m_cached.erase(placement)) {
        // Deferred so that the caller is not called back while still inside show.
        runtime::later(this, [onFailed = std::move(handlers.onFailed)] {
            if (onFailed)
                onFailed();
        });
        return;
    }
    auto panel = std::make_shared<DialogPanel>("advert", "Plumaroo", 560, 380);
    panel->addText("headlineLabel", "Draw with friends!", {30, 56, 500, 44}, DialogPanel::Style::Heading);
    panel->addText("bodyLabel", "Invite your friends to a room and see who guesses first.", {40, 110, 480, 80},
                   DialogPanel::Style::Body, true);
    panel->addText("sandboxLabel", "A house advert stands in for the advertiser here", {30, 200, 500, 24},
                   DialogPanel::Style::Small);
    // Close stands last because ConfirmDialog answers a replaced dialog with its last choice.
    m_dialog->open(std::move(panel), {{"playBtn", "Invite", DialogLook::GO, std::move(handlers.onClicked)},
                                      {"closeBtn", "Close", DialogLook::PAPER, std::move(handlers.onClosed)}});
}

} // namespace providers::dialogs
