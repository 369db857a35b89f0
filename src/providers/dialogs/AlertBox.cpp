/*
 * Builds a one-button panel from the stored texts and lets a ConfirmDialog open and close it.
 */
#include "providers/dialogs/AlertBox.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"

namespace providers::dialogs {

AlertBox::AlertBox(std::shared_ptr<DialogHost> host) : m_dialog(std::make_shared<ConfirmDialog>(std::move(host))) {}

void AlertBox::show(std::function<void()> onClose)
{
    auto panel = std::make_shared<DialogPanel>("alert", m_title, 460, 260);
    panel->addText("messageLabel", m_message, {30, 44, 400, 96}, DialogPanel::Style::Body, true);
    // The only choice is also the last, so a second show while this is open runs the earlier
    // onClose.
    m_dialog->open(std::move(panel), {{"okBtn", m_buttonLabel, DialogLook::GO, std::move(onClose)}});
}

void AlertBox::dispose()
{
    m_dialog->dismiss();
}

} // namespace providers::dialogs
