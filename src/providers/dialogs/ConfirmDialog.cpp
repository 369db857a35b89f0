/*
 * Lays a row of buttons on a panel, opens it in the host and turns a press into one answer. A
 * press goes through choose, which closes the dialog before it answers.
 */
#include "providers/dialogs/ConfirmDialog.h"

#include "providers/dialogs/DialogHost.h"
#include "providers/dialogs/DialogPanel.h"
#include "runtime/core/Callback.h"

namespace providers::dialogs {

namespace {

constexpr double BUTTON_WIDTH = 170;
constexpr double BUTTON_HEIGHT = 60;
constexpr double GAP = 24;
constexpr double BOTTOM = 44;

} // namespace

ConfirmDialog::ConfirmDialog(std::shared_ptr<DialogHost> host) : m_host(std::move(host)) {}

ConfirmDialog::~ConfirmDialog()
{
    dismiss();
}

void ConfirmDialog::open(std::shared_ptr<DialogPanel> panel, std::vector<Choice> choices, bool banner)
{
    if (m_panel && !m_choices.empty())
        choose(m_choices.size() - 1);
    m_panel = std::move(panel);
    m_choices = std::move(choices);
    const auto count = static_cast<double>(m_choices.size());
    // Centres the row: two buttons on a panel 520 wide start at (520 - 340 - 24) / 2 = 78, and the
    // second at 78 + 194 = 272.
    double x = (m_panel->panelWidth() - count * BUTTON_WIDTH - (count - 1) * GAP) / 2;
    const double y = m_panel->panelHeight() - BOTTOM - BUTTON_HEIGHT;
    for (std::size_t i = 0; i < m_choices.size(); ++i, x += BUTTON_WIDTH + GAP)
        m_panel->addButton(m_choices[i].name, m_choices[i].text, m_choices[i].tone, {x, y, BUTTON_WIDTH, BUTTON_HEIGHT},
                           runtime::bound(this, [this, i] { choose(i); }));
    m_host->open(m_panel, banner);
}

void ConfirmDialog::dismiss()
{
    if (const auto panel = std::exchange(m_panel, nullptr))
        m_host->close(*panel);
    m_choices.clear();
}

void ConfirmDialog::choose(std::size_t index)
{
    // Moved out first, because dismiss clears the choices. The answer runs last, so it may open
    // the next dialog here.
    auto answer = std::move(m_choices.at(index).answer);
    dismiss();
    if (answer)
        answer();
}

} // namespace providers::dialogs
