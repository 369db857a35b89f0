#include "vantorix/ioc/ClassRegistry.h"

#include "runtime/core/Strings.h"
#include "vantorix/util/Description.h"

#include <stdexcept>

namespace vantorix {

IOCClass& IOCClass::singleton(std::string name, Constructor getter)
{
    m_statics[std::move(name)] = std::move(getter);
    return *this;
}

std::shared_ptr<runtime::Object> IOCClass::staticMember(const std::string& name) const
{
    const auto found = m_statics.find(name);
    auto object = found == m_statics.end() ? nullptr : found->second();
    if (!object)
        throw std::runtime_error("Class " + m_name + " has no object in its static member " + name);
    return object;
}

void IOCClass::setMember(runtime::Object& object, const std::string& name, const IOCValue& value) const
{
    const auto found = m_setters.find(name);
    if (found == m_setters.end())
        throw std::runtime_error("Class " + m_name + " has no property " + name);
    found->second(object, value);
}

IOCClass& ClassRegistry::add(const std::string& name, IOCClass::Constructor constructor)
{
    return m_classes.insert_or_assign(name, IOCClass(name, std::move(constructor))).first->second;
}

const IOCClass& ClassRegistry::find(const std::string& name) const
{
    const auto found = m_classes.find(name);
    if (found == m_classes.end())
        throw std::runtime_error("Class " + name + " is not in the class registry");
    return found->second;
}

std::string ClassRegistry::dottedName(const std::type_info& type)
{
    return runtime::join(runtime::split(className(type), "::"), ".");
}

} // namespace vantorix
