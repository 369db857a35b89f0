#include "providers/store/StoreBilling.h"

#include "protocol/Sandbox.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Value.h"
#include "runtime/services/Request.h"

namespace providers::store {

StoreBilling::StoreBilling(std::string serverUrl, std::shared_ptr<PurchaseDialog> dialog)
    : m_serverUrl(std::move(serverUrl)), m_dialog(std::move(dialog))
{
}

void StoreBilling::start(const std::string& /*publicKey*/, std::function<void()> onReady,
                         std::function<void()> onNotSupported)
{
    runtime::later(this, [this, onReady = std::move(onReady), onNotSupported = std::move(onNotSupported)] {
        // The store runs if there is a dialog to ask with. The flag is set in the deferred step,
        // so a purchase made right after start returns still counts as not started.
        m_running = m_dialog != nullptr;
        const auto& answer = m_running ? onReady : onNotSupported;
        if (answer)
            answer();
    });
}

void StoreBilling::purchase(const std::string& productId, std::function<void(const Purchases&)> onSucceeded,
                            std::function<void(const std::string& error)> onFailed)
{
    m_onSucceeded = std::move(onSucceeded);
    m_onFailed = std::move(onFailed);
    if (!m_running)
        return runtime::later(this, [this] { fail("The store has not started"); });
    // A dialog answers for the purchase that opened it only.
    const auto serial = ++m_lastPurchase;
    // The dialog needs no null check here, because m_running becomes true only when start has
    // found one.
    m_dialog->confirm(productId,
                      runtime::bound(this,
                                     [this, serial, productId] {
                                         if (serial == m_lastPurchase)
                                             buy(productId);
                                     }),
                      runtime::bound(this, [this, serial] {
                          // There is no separate callback for a cancellation, so the caller sees
                          // it as a failure with this text.
                          if (serial == m_lastPurchase)
                              fail("The purchase was cancelled");
                      }));
}

void StoreBilling::buy(const std::string& productId)
{
    runtime::fetch(
        {.url = m_serverUrl + std::string(protocol::sandbox::PURCHASE_PATH),
         .method = runtime::Request::Method::Post,
         .parameters = {{"product", productId}}},
        runtime::bound(this, [this](const runtime::Response& response) {
            // The body is parsed before the status is checked, because a refusal carries its
            // message there as well. Without a message the transport error is used.
            const auto answer = runtime::Value::fromJson(response.body).value_or(nullptr);
            if (!response.ok())
                return fail(answer["error"]["message"].toText().empty() ? response.error
                                                                        : answer["error"]["message"].toText());
            // The failure callback is dropped first, so success is the only outcome left to
            // report.
            m_onFailed = nullptr;
            runtime::callOnce(m_onSucceeded, Purchases{{answer["receipt"].toText(), answer["signature"].toText()}});
        }));
}

void StoreBilling::fail(const std::string& error)
{
    // Dropping the success callback before onFailed runs keeps one purchase from reporting both
    // outcomes.
    m_onSucceeded = nullptr;
    runtime::callOnce(m_onFailed, error);
}

} // namespace providers::store
