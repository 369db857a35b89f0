/*
 * Names objects by their run-time class and tells watchers whether an object still lives. The
 * first Lifetime on an object makes its token and later ones share it; hold() weighs that token
 * together with the shared ownership.
 */
#include "runtime/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace runtime {

std::string Object::className() const
{
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : mangled;
    // Searching back from the first '<' skips scopes inside template arguments: a::B<c::D> gives
    // B<c::D>.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Object::description() const
{
    return "[object " + className() + "]";
}

Lifetime::Lifetime(const Object* object) : m_object(object)
{
    if (!object)
        return;
    if (!object->m_token)
        object->m_token = std::make_shared<char>();
    m_token = object->m_token;
}

Lifetime::Hold Lifetime::hold() const
{
    if (m_token.expired())
        return std::nullopt;
    const auto self = m_object->weak_from_this();
    if (auto owner = self.lock())
        return owner;
    // Shared once and without owners now: its destructor is running.
    const std::weak_ptr<const Object> neverShared;
    if (self.owner_before(neverShared) || neverShared.owner_before(self))
        return std::nullopt;
    // Never shared: the Hold has a value, a null pointer, so the object counts as alive but is not
    // kept alive.
    return std::shared_ptr<const Object>();
}

void throwEndedObject()
{
    throw std::logic_error("An object was used after its end");
}

} // namespace runtime
