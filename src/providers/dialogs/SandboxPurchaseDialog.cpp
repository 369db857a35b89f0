/*
 * Asks whether to buy one product, named by its bare id, and passes the caller's two callbacks
 * straight to the Buy and Cancel buttons of a ConfirmDialog. It neither contacts a store nor looks
 * up a price, so the purchase itself is up to onBuy.
 */
#include "providers/dialogs/SandboxPurchaseDialog.h"

#include "providers/dialogs/ConfirmDialog.h"
#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"

namespace providers::dialogs {

SandboxPurchaseDialog::SandboxPurchaseDialog(std::shared_ptr<DialogHost> host)
    : m_dialog(std::make_shared<ConfirmDialog>(std::move(host)))
{
}

void SandboxPurchaseDialog::confirm(const std::string& productId, std::function<void()> onBuy,
                                    std::function<void()> onCancel)
{
    auto panel = std::make_shared<DialogPanel>("purchaseDialog", "Store", 460, 300);
    panel->addText("productLabel", "Buy " + productId + "?", {30, 48, 400, 60}, DialogPanel::Style::Body, true);
    panel->addText("priceLabel", "Sandbox store: nothing is charged", {30, 112, 400, 28}, DialogPanel::Style::Small);
    m_dialog->open(std::move(panel), {{"buyBtn", "Buy", DialogLook::GO, std::move(onBuy)},
                                      {"cancelBtn", "Cancel", DialogLook::CORAL, std::move(onCancel)}});
}

} // namespace providers::dialogs
