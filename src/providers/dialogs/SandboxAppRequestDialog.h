#pragma once

#include "providers/social/AppRequestDialog.h"
#include "runtime/core/Object.h"

#include <memory>

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// The stand-in social network's app-request dialog, covering the screen until the player sends or cancels.
class SandboxAppRequestDialog : public runtime::Object, public social::AppRequestDialog {
public:
    explicit SandboxAppRequestDialog(std::shared_ptr<DialogHost> host);

    /// A request that names nobody goes to nobody in particular.
    void show(const social::AppRequest& request, std::function<void(const std::vector<std::string>& to)> onSent,
              std::function<void()> onCancelled) override;

private:
    std::shared_ptr<ConfirmDialog> m_dialog;
};

} // namespace providers::dialogs
