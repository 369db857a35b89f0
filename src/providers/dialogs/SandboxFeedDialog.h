#pragma once

#include "providers/social/FeedDialog.h"
#include "runtime/core/Object.h"

#include <memory>

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// The stand-in social network's feed dialog: the player shares the post or cancels.
class SandboxFeedDialog : public runtime::Object, public social::FeedDialog {
public:
    explicit SandboxFeedDialog(std::shared_ptr<DialogHost> host);

    void show(const social::FeedPost& post, std::function<void(bool confirmed)> onClosed) override;

private:
    std::shared_ptr<ConfirmDialog> m_dialog;
};

} // namespace providers::dialogs
