/*
 * Looks a value up in the additional record first and turns to the stored player object when the
 * record's value counts as false. The object is used without a check, so it must not be null.
 */
#include "game/resources/social/playerio/PIOSocialPlayerHandler.h"

#include "vantorix/persistence/PersistenceObject.h"

namespace game {

// Anything but a record, null included, becomes an empty record, so lookups by key find nothing
// and fall through to the object.
PIOSocialPlayerHandler::PIOSocialPlayerHandler(std::shared_ptr<vantorix::PersistenceObject> object,
                                               runtime::Value additional)
    : m_object(std::move(object)), m_additional(additional.isRecord() ? std::move(additional) : runtime::Record{})
{
}

std::string PIOSocialPlayerHandler::id() const
{
    return m_object->key();
}

std::string PIOSocialPlayerHandler::name() const
{
    return m_additional["name"].toBool() ? m_additional["name"].toText() : m_object->getData("Name").toText();
}

std::string PIOSocialPlayerHandler::gender() const
{
    return m_additional["gender"].toBool() ? m_additional["gender"].toText() : m_object->getData("Gender").toText();
}

std::string PIOSocialPlayerHandler::getPictureUrl(const std::string&) const
{
    return {};
}

runtime::Value PIOSocialPlayerHandler::getData(std::string_view key) const
{
    const auto& own = m_additional[key];
    return own.toBool() ? own : m_object->getData(key);
}

} // namespace game
