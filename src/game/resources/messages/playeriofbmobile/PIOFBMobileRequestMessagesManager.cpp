/*
 * Sends an app request through the device's own dialog or, where there is none, through the graph
 * client's, and brings the result to the sender's callback. The device route parks that callback
 * in m_pending for onFinished() or onNothingSent() to use, while the graph route carries it inside
 * its handler. A std::exception thrown on either route is logged and becomes a null answer.
 */
#include "game/resources/messages/playeriofbmobile/PIOFBMobileRequestMessagesManager.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/GraphClient.h"
#include "game/resources/fb/SocialDialogs.h"
#include "game/resources/messages/playeriofbmobile/PIOFBRequestSocialMessage.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"

namespace game {

std::shared_ptr<vantorix::SocialMessage>
PIOFBMobileRequestMessagesManager::createMessage(const std::string& type, runtime::Record data,
                                                 vantorix::SocialMessage::Callback callback)
{
    return std::make_shared<PIOFBRequestSocialMessage>(type, std::move(data), std::move(callback));
}

void PIOFBMobileRequestMessagesManager::sendMessage(const std::shared_ptr<vantorix::SocialMessage>& message)
{
    const auto* request = dynamic_cast<const PIOFBRequestSocialMessage*>(message.get());
    if (!request || disposed())
        return;
    const auto& services = DeviceServices::current();
    try {
        if (services.socialDialogs) {
            // Parked before the dialog opens, because the dialog's handlers find the callback only
            // here.
            m_pending = request->callback();
            services.socialDialogs->appRequest(
                request->message(), request->title(), request->data(), request->to(),
                {.onFinished = runtime::bound(this, &PIOFBMobileRequestMessagesManager::onFinished),
                 .onCancelled = runtime::bound(this, &PIOFBMobileRequestMessagesManager::onNothingSent),
                 .onFailed = runtime::bound(this, &PIOFBMobileRequestMessagesManager::onNothingSent)});
            return;
        }
        if (!services.graph)
            throw std::runtime_error("There is no page to show the request dialog in");
        runtime::Record parameters{{"method", "apprequests"},
                                   {"title", request->title()},
                                   {"message", request->message()},
                                   {"data", request->data()}};
        // The key is left out when no recipient is named, rather than sent empty.
        if (!request->to().empty())
            parameters["to"] = request->to();
        // The handler holds its own copy of the callback, so it does not depend on the message
        // living until the answer comes.
        services.graph->dialog(
            parameters, runtime::bound(this, [this, callback = request->callback()](const runtime::Value& answer) {
                if (!disposed() && callback)
                    callback(answer);
            }));
    } catch (const std::exception& error) {
        logError(error);
        // The sender waits for an answer before it lets the player try again.
        runtime::later(this, [this, callback = request->callback()] {
            // A failed device dialog leaves its callback in m_pending. The graph route does not
            // set that field, so its captured copy is called instead.
            if (m_pending)
                onNothingSent();
            else if (callback && !disposed())
                callback(nullptr);
        });
    }
}

runtime::Value PIOFBMobileRequestMessagesManager::answerOf(const runtime::Value& result)
{
    std::vector<std::string> recipients;
    // Stops at the first index found in neither spelling, so "to[0]" = 5, "to[1]" = 7 and "to[3]"
    // = 9 give "5,7". With no "to[0]" in either form, the joined text is empty.
    for (std::size_t i = 0;; ++i) {
        const auto index = std::to_string(i);
        const auto encoded = "to%5B" + index + "%5D";
        const auto plain = "to[" + index + "]";
        if (result.has(encoded))
            recipients.push_back(result[encoded].toText());
        else if (result.has(plain))
            recipients.push_back(result[plain].toText());
        else
            break;
    }
    return runtime::Record{{"request", result["request"].toText()}, {"to", runtime::join(recipients, ",")}};
}

void PIOFBMobileRequestMessagesManager::onFinished(const runtime::Value& result)
{
    runtime::callOnce(m_pending, answerOf(result));
}

void PIOFBMobileRequestMessagesManager::onNothingSent()
{
    // Cancelling and failing look the same to the sender: both answer null.
    runtime::callOnce(m_pending, nullptr);
}

void PIOFBMobileRequestMessagesManager::logError(const std::exception& error) const
{
    // Without a current resolver there is no logger, and the error goes unrecorded.
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().error(this, "onError", std::string("ERROR SENDING FB REQUEST: ") + error.what());
}

void PIOFBMobileRequestMessagesManager::destroy()
{
    // Lets go of the sender's callback, and whatever it captured, without answering it.
    m_pending = nullptr;
    MessagesManager::destroy();
}

} // namespace game
