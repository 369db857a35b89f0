#pragma once

#include "vantorix/ioc/IOCValue.h"

#include <functional>

namespace vantorix {

/// A class that the wiring can build, with the members it can fill.
class IOCClass {
public:
    using Constructor = std::function<std::shared_ptr<runtime::Object>()>;

    IOCClass(std::string name, Constructor constructor) : m_name(std::move(name)), m_constructor(std::move(constructor))
    {
    }

    /// Names a setter that takes a `std::shared_ptr<T>`, a `T*` or a `runtime::Record`.
    template <class Class, class Parameter>
    IOCClass& property(std::string name, void (Class::*setter)(Parameter))
    {
        m_setters[std::move(name)] = [setter](runtime::Object& object, const IOCValue& value) {
            using Wanted = std::remove_cvref_t<Parameter>;
            auto& target = dynamic_cast<Class&>(object);
            if constexpr (std::is_pointer_v<Wanted>)
                (target.*setter)(value.as<std::remove_pointer_t<Wanted>>().get());
            else if constexpr (std::is_same_v<Wanted, runtime::Record>)
                (target.*setter)(value.data());
            else
                (target.*setter)(value.as<typename Wanted::element_type>());
        };
        return *this;
    }

    /// Names a static member, for registrations with a `singletonProperty`.
    IOCClass& singleton(std::string name, Constructor getter);

    const std::string& name() const { return m_name; }

    /// A new object with no member filled.
    template <class T = runtime::Object>
    std::shared_ptr<T> construct() const
    {
        return IOCValue(m_constructor()).as<T>();
    }

    std::shared_ptr<runtime::Object> staticMember(const std::string& name) const;
    void setMember(runtime::Object& object, const std::string& name, const IOCValue& value) const;

private:
    std::string m_name;
    Constructor m_constructor;
    std::map<std::string, Constructor> m_statics;
    std::map<std::string, std::function<void(runtime::Object&, const IOCValue&)>> m_setters;
};

/// The classes that a wiring configuration may name. `game::FriendCell` is known as "game.FriendCell".
class ClassRegistry {
public:
    /// `classes.add<FriendCell>().property("content", &FriendCell::setContent)`
    template <class T>
    IOCClass& add()
    {
        return add<T>([] { return std::make_shared<T>(); });
    }

    /// For a class whose constructor takes arguments, and for putting a stand-in under a real class's name.
    template <class T>
    IOCClass& add(IOCClass::Constructor constructor)
    {
        return add(dottedName(typeid(T)), std::move(constructor));
    }

    /// Replaces an earlier class of that name.
    IOCClass& add(const std::string& name, IOCClass::Constructor constructor);
    /// Throws for a name that was never added.
    const IOCClass& find(const std::string& name) const;

private:
    static std::string dottedName(const std::type_info& type);

    std::map<std::string, IOCClass> m_classes;
};

} // namespace vantorix
