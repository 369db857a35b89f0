#pragma once

#include "providers/store/PurchaseDialog.h"
#include "runtime/core/Object.h"

#include <memory>

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// The stand-in store's Buy/Cancel dialog, which says plainly that nothing is charged.
class SandboxPurchaseDialog : public runtime::Object, public store::PurchaseDialog {
public:
    explicit SandboxPurchaseDialog(std::shared_ptr<DialogHost> host);

    void confirm(const std::string& productId, std::function<void()> onBuy, std::function<void()> onCancel) override;

private:
    std::shared_ptr<ConfirmDialog> m_dialog;
};

} // namespace providers::dialogs
