#pragma once

#include "vantorix/messages/MessagesManager.h"

namespace game {

/// Sends app requests through the social network's request dialog.
///
/// The sender hears once: with {"request", "to"} when the request went out, else with null.
class PIOFBMobileRequestMessagesManager : public vantorix::MessagesManager {
public:
    std::shared_ptr<vantorix::SocialMessage> createMessage(const std::string& type, runtime::Record data,
                                                           vantorix::SocialMessage::Callback callback = {}) override;
    void sendMessage(const std::shared_ptr<vantorix::SocialMessage>& message) override;
    void destroy() override;

    /// The answer for the dialog's result: the request id and the recipients joined by ",".
    static runtime::Value answerOf(const runtime::Value& result);

private:
    void onFinished(const runtime::Value& result);
    void onNothingSent();
    void logError(const std::exception& error) const;

    vantorix::SocialMessage::Callback m_pending;
};

} // namespace game
