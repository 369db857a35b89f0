#pragma once

#include "vantorix/ioc/ClassRegistry.h"

namespace vantorix {

struct IOCProperty;
struct IOCRegister;
struct XmlElement;

/// Builds the class that the wiring configuration names for an interface, and fills its members.
class IOCManager : public runtime::Object {
public:
    using Properties = std::vector<std::pair<std::string, std::shared_ptr<runtime::Object>>>;

    /// Class names are looked up here only when an object is asked for.
    ClassRegistry& classes() { return m_classes; }

    /// Loads the configuration through the content manager; a failed load calls nothing.
    void initWithUrl(const std::string& url, std::function<void(IOCManager&)> onDone);
    /// Adds to what is registered. A malformed registration throws, and nothing of the document is added.
    void initWithXML(const XmlElement& configuration);

    /// Null for a name that is not registered.
    const IOCClass* getInterfaceClass(std::string_view interfaceName) const;

    /// Null for a name that is not registered. An owner whose members are referred to implements `IOCOwner`.
    template <class T = runtime::Object>
    std::shared_ptr<T> instantiateObject(std::string_view interfaceName, runtime::Object* owner = nullptr)
    {
        return instantiate(interfaceName, owner).as<T>();
    }

    /// A new object for each property, whose `typeName` is taken as a class name.
    std::optional<Properties> getInstantiatedProperties(std::string_view interfaceName) const;

private:
    struct Request;
    using Registration = std::shared_ptr<const IOCRegister>;

    /// The object behind a registration's `id`, built at the first reference.
    struct SharedObject {
        Registration registration;
        std::shared_ptr<runtime::Object> object;
    };

    Registration find(std::string_view interfaceName) const;
    IOCValue instantiate(std::string_view interfaceName, runtime::Object* owner);
    std::shared_ptr<runtime::Object> build(const IOCRegister& registration, Request& request);
    IOCValue valueOf(const IOCProperty& property, Request& request);
    IOCValue resolveId(const std::string& id, Request& request);

    ClassRegistry m_classes;
    std::map<std::string, Registration, std::less<>> m_registrations;
    std::map<std::string, SharedObject> m_sharedObjects;
    std::function<void(IOCManager&)> m_onLoaded;
};

} // namespace vantorix
