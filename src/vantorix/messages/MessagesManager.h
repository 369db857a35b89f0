#pragma once

#include "vantorix/messages/SocialMessage.h"
#include "vantorix/messages/SocialMessageConsumer.h"

namespace vantorix {

/// The port for gifts, invitations and other requests between friends.
class MessagesManager : public runtime::Object {
public:
    virtual void consumeFriendsMessages(const std::string& filter = {});
    void addMessageConsumer(std::shared_ptr<SocialMessageConsumer> consumer);
    virtual void sendMessage(const std::shared_ptr<SocialMessage>& message);
    virtual std::shared_ptr<SocialMessage> createMessage(const std::string& type, runtime::Record data,
                                                         SocialMessage::Callback callback = {});
    bool disposed() const { return m_disposed; }
    virtual void destroy();

protected:
    std::vector<std::shared_ptr<SocialMessageConsumer>> m_consumers;

private:
    bool m_disposed = false;
};

} // namespace vantorix
