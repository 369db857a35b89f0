/*
 * Builds a panel with a button for each offered account, up to a limit, plus a Cancel button, and
 * hands it to the dialog host. The buttons end in finish, which tells the outcomes apart by the id
 * alone: a non-empty id is a choice, an empty one a cancellation. m_panel is set while a chooser
 * is open, and the two callbacks wait beside it until finish takes them.
 */
#include "providers/dialogs/SandboxAccountChooser.h"

#include "providers/dialogs/DialogButton.h"
#include "providers/dialogs/DialogHost.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"
#include "runtime/core/Callback.h"

namespace providers::dialogs {

namespace {

constexpr double WIDTH = 480;
constexpr double ROW_HEIGHT = 56;
constexpr double ROW_GAP = 8;
constexpr double TOP = 80;

} // namespace

SandboxAccountChooser::SandboxAccountChooser(std::shared_ptr<DialogHost> host) : m_host(std::move(host)) {}

SandboxAccountChooser::~SandboxAccountChooser()
{
    // A panel still open is closed without running either callback.
    if (m_panel)
        m_host->close(*m_panel);
}

void SandboxAccountChooser::choose(const std::vector<social::AccountChoice>& accounts,
                                   std::function<void(const std::string& id)> onChosen,
                                   std::function<void()> onCancelled)
{
    // This has to come before the new callbacks are stored, or finish would report the
    // cancellation to the new caller instead of the old one.
    if (m_panel)
        finish({});
    m_onChosen = std::move(onChosen);
    m_onCancelled = std::move(onCancelled);
    const auto rows = std::min(accounts.size(), MAX_ROWS);
    // Three accounts give 80 + 3 * 64 + 130 = 402: the last row ends at 264 and Cancel starts at
    // 302. Accounts past MAX_ROWS get no button.
    const double height = TOP + static_cast<double>(rows) * (ROW_HEIGHT + ROW_GAP) + 130;
    m_panel = std::make_shared<DialogPanel>("accountChooser", "Sign in", WIDTH, height);
    m_panel->addText("hintLabel", "Choose the account to play with", {30, 36, WIDTH - 60, 32});
    for (std::size_t i = 0; i < rows; ++i) {
        const auto& account = accounts[i];
        const auto text = account.name + (account.hasGame ? "  ·  plays Plumaroo" : "");
        m_panel->addButton("account" + std::to_string(i), text, i % 2 ? DialogLook::CARD : DialogLook::PAPER,
                           {30, TOP + static_cast<double>(i) * (ROW_HEIGHT + ROW_GAP), WIDTH - 60, ROW_HEIGHT},
                           runtime::bound(this, [this, id = account.id] { finish(id); }));
    }
    m_panel->addButton("cancelBtn", "Cancel", DialogLook::CORAL, {(WIDTH - 180) / 2, height - 100, 180, 56},
                       runtime::bound(this, [this] { finish({}); }));
    m_panel->addSandboxNote("Sandbox social network: any account, no password");
    m_host->open(m_panel);
}

void SandboxAccountChooser::finish(const std::string& id)
{
    m_host->close(*std::exchange(m_panel, nullptr));
    // Both callbacks leave the members before one of them runs, so a callback that calls choose
    // again does not wipe out the new pair.
    auto onChosen = std::exchange(m_onChosen, nullptr);
    auto onCancelled = std::exchange(m_onCancelled, nullptr);
    if (!id.empty() && onChosen)
        onChosen(id);
    else if (id.empty() && onCancelled)
        onCancelled();
}

} // namespace providers::dialogs
