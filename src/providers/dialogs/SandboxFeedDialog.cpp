/*
 * Shows a wall post in a panel and turns the Share and Cancel buttons into one callback that gets
 * true or false. The name, caption, description and action name are displayed; the message, link
 * and picture are not. Posting is left to whoever receives the answer.
 */
#include "providers/dialogs/SandboxFeedDialog.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"

namespace providers::dialogs {

SandboxFeedDialog::SandboxFeedDialog(std::shared_ptr<DialogHost> host)
    : m_dialog(std::make_shared<ConfirmDialog>(std::move(host)))
{
}

void SandboxFeedDialog::show(const social::FeedPost& post, std::function<void(bool confirmed)> onClosed)
{
    auto panel = std::make_shared<DialogPanel>("feedDialog", "Share", 520, 420);
    panel->addText("nameLabel", post.name, {30, 44, 460, 36}, DialogPanel::Style::Heading);
    // A caption runs to three lines, and its own line breaks count.
    panel->addText("captionLabel", post.caption, {30, 84, 460, 84}, DialogPanel::Style::Body, true);
    panel->addText("descriptionLabel", post.description, {30, 172, 460, 48}, DialogPanel::Style::Body, true);
    panel->addText("actionLabel", post.actionName, {30, 224, 460, 28}, DialogPanel::Style::Heading);
    panel->addText("sandboxLabel", "Sandbox social network: the post goes to the stand-in only", {30, 256, 460, 24},
                   DialogPanel::Style::Small);
    // Both buttons need the same callback, and moving it into one would leave nothing for the
    // other, so they share it through one pointer. An empty onClosed is skipped when a button
    // answers.
    auto confirmed = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
    const auto answer = [confirmed](bool shared) {
        if (*confirmed)
            (*confirmed)(shared);
    };
    m_dialog->open(std::move(panel), {{"shareBtn", "Share", DialogLook::GO, [answer] { answer(true); }},
                                      {"cancelBtn", "Cancel", DialogLook::CORAL, [answer] { answer(false); }}});
}

} // namespace providers::dialogs
