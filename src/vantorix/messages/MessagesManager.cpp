#include "vantorix/messages/MessagesManager.h"

namespace vantorix {

void MessagesManager::consumeFriendsMessages(const std::string& filter)
{
    for (const auto& consumer : std::vector(m_consumers))
        consumer->consume(filter);
}

void MessagesManager::addMessageConsumer(std::shared_ptr<SocialMessageConsumer> consumer)
{
    if (consumer)
        m_consumers.push_back(std::move(consumer));
}

void MessagesManager::sendMessage(const std::shared_ptr<SocialMessage>&)
{
    throwUnimplemented();
}

std::shared_ptr<SocialMessage> MessagesManager::createMessage(const std::string&, runtime::Record,
                                                              SocialMessage::Callback)
{
    throwUnimplemented();
}

void MessagesManager::destroy()
{
    m_disposed = true;
    m_consumers.clear();
}

} // namespace vantorix
