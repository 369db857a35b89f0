/*
 * Fills a panel with an app request's title, message and recipient count and opens it in a
 * ConfirmDialog with Send and Cancel buttons. Nothing is posted here: Send only hands the
 * recipient list back through onSent, and the sending is up to the caller. One ConfirmDialog,
 * created with the host, serves every call of show.
 */
#include "providers/dialogs/SandboxAppRequestDialog.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"

namespace providers::dialogs {

SandboxAppRequestDialog::SandboxAppRequestDialog(std::shared_ptr<DialogHost> host)
    : m_dialog(std::make_shared<ConfirmDialog>(std::move(host)))
{
}

void SandboxAppRequestDialog::show(const social::AppRequest& request,
                                   std::function<void(const std::vector<std::string>& to)> onSent,
                                   std::function<void()> onCancelled)
{
    // One recipient gives "1 friend" and three give "3 friends". The "0 friends" of an empty list
    // never shows, as the label then reads "To your friends".
    const auto recipients = request.recipients.size() == 1 ? std::string("1 friend")
                                                           : std::to_string(request.recipients.size()) + " friends";
    auto panel =
        std::make_shared<DialogPanel>("appRequestDialog", request.title.empty() ? "Send" : request.title, 520, 340);
    panel->addText("messageLabel", request.message, {30, 48, 460, 90}, DialogPanel::Style::Body, true);
    panel->addText("toLabel", request.recipients.empty() ? "To your friends" : "To " + recipients, {30, 144, 460, 28},
                   DialogPanel::Style::Small);
    panel->addText("sandboxLabel", "Sandbox social network: requests stay inside the stand-in", {30, 176, 460, 24},
                   DialogPanel::Style::Small);
    // Send keeps its own copy of the recipients, because request is only a reference and may be
    // gone by the time the player answers.
    m_dialog->open(std::move(panel), {{"sendBtn", "Send", DialogLook::GO,
                                       [onSent = std::move(onSent), to = request.recipients] {
                                           if (onSent)
                                               onSent(to);
                                       }},
                                      {"cancelBtn", "Cancel", DialogLook::CORAL, std::move(onCancelled)}});
}

} // namespace providers::dialogs
