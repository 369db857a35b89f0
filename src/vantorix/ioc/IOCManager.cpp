#include "vantorix/ioc/IOCManager.h"

#include "runtime/core/Callback.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/ioc/IOCRegister.h"
#include "vantorix/util/XmlElement.h"

#include <stdexcept>

namespace vantorix {

namespace {

constexpr int MAX_NESTING = 32;

IOCRegister readRegistration(const XmlElement& element)
{
    IOCRegister registration{element.attribute("interfaceName"), element.attribute("className"),
                             element.attribute("singletonProperty")};
    if (registration.interfaceName.empty() || registration.className.empty())
        throw std::runtime_error("A registration needs an interfaceName and a className: " +
                                 registration.interfaceName + registration.className);
    for (const XmlElement* property : element.childrenNamed("property"))
        registration.properties.push_back(
            {property->attribute("name"), property->attribute("typeName"), property->attribute("id")});
    return registration;
}

} // namespace

/// Lives on the stack, so that a constructor may make a request of its own without disturbing the one that builds it.
struct IOCManager::Request {
    runtime::Object* owner = nullptr;
    std::map<std::string, IOCValue> ownerMembers;
    int nesting = 0;
};

void IOCManager::initWithUrl(const std::string& url, std::function<void(IOCManager&)> onDone)
{
    m_onLoaded = std::move(onDone);
    ContentManager::i()->loadAsset(url, runtime::bound(this, [this](const auto& asset) { initWithXML(*asset->xml()); }),
                                   nullptr, nullptr);
}

void IOCManager::initWithXML(const XmlElement& configuration)
{
    std::vector<std::pair<std::string, Registration>> read;
    for (const XmlElement& element : configuration.children)
        read.emplace_back(element.attribute("id"), std::make_shared<IOCRegister>(readRegistration(element)));
    for (const auto& [id, registration] : read) {
        m_registrations[registration->interfaceName] = registration;
        if (!id.empty())
            m_sharedObjects[id] = {registration};
    }
    runtime::callOnce(m_onLoaded, *this);
}

const IOCClass* IOCManager::getInterfaceClass(std::string_view interfaceName) const
{
    const auto registration = find(interfaceName);
    return registration ? &m_classes.find(registration->className) : nullptr;
}

std::optional<IOCManager::Properties> IOCManager::getInstantiatedProperties(std::string_view interfaceName) const
{
    const auto registration = find(interfaceName);
    if (!registration)
        return std::nullopt;
    Properties properties;
    for (const IOCProperty& property : registration->properties)
        properties.emplace_back(property.name, m_classes.find(property.type).construct());
    return properties;
}

IOCManager::Registration IOCManager::find(std::string_view interfaceName) const
{
    const auto found = m_registrations.find(interfaceName);
    return found == m_registrations.end() ? nullptr : found->second;
}

IOCValue IOCManager::instantiate(std::string_view interfaceName, runtime::Object* owner)
{
    const auto registration = find(interfaceName);
    if (!registration)
        return {};
    Request request{owner};
    return build(*registration, request);
}

std::shared_ptr<runtime::Object> IOCManager::build(const IOCRegister& registration, Request& request)
{
    if (++request.nesting > MAX_NESTING)
        throw std::runtime_error("The wiring of " + registration.interfaceName + " refers back to itself");
    const IOCClass& type = m_classes.find(registration.className);
    auto object =
        registration.singletonProperty.empty() ? type.construct() : type.staticMember(registration.singletonProperty);
    for (const IOCProperty& property : registration.properties)
        type.setMember(*object, property.name, valueOf(property, request));
    --request.nesting;
    return object;
}

IOCValue IOCManager::valueOf(const IOCProperty& property, Request& request)
{
    if (!property.objectId.empty())
        return resolveId(property.objectId, request);
    const auto registration = find(property.type);
    if (!registration)
        throw std::runtime_error("Property " + property.name + " names no registration: " + property.type);
    return build(*registration, request);
}

IOCValue IOCManager::resolveId(const std::string& id, Request& request)
{
    if (id == "@manager")
        return this;
    if (id == "@owner")
        return request.owner;
    if (const auto shared = m_sharedObjects.find(id); shared != m_sharedObjects.end()) {
        if (!shared->second.object)
            shared->second.object = build(*shared->second.registration, request);
        return shared->second.object;
    }
    const auto [member, isNew] = request.ownerMembers.try_emplace(id);
    if (auto* owner = dynamic_cast<IOCOwner*>(request.owner); isNew && owner)
        member->second = owner->member(id);
    return member->second;
}

} // namespace vantorix
