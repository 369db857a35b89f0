#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace vantorix {

/// What the wiring puts into a member: an object, plain data, or nothing.
class IOCValue {
public:
    IOCValue() = default;
    IOCValue(runtime::Record data) : m_data(std::move(data)) {}
    IOCValue(runtime::Object* object) : m_object(runtime::Weak<runtime::Object>(object).lock()) {}
    template <class T>
    IOCValue(std::shared_ptr<T> object) : m_object(std::move(object))
    {
    }

    /// Null when there is no object; an object of another class throws.
    template <class T>
    std::shared_ptr<T> as() const
    {
        auto object = std::dynamic_pointer_cast<T>(m_object);
        if (m_object && !object)
            throwNotA(typeid(T));
        return object;
    }

    const runtime::Record& data() const { return m_data; }

private:
    [[noreturn]] void throwNotA(const std::type_info& type) const;

    std::shared_ptr<runtime::Object> m_object;
    runtime::Record m_data;
};

/// An owner whose members the wiring may read by name.
class IOCOwner {
public:
    virtual ~IOCOwner() = default;
    /// Nothing for a name that the owner does not have.
    virtual IOCValue member(std::string_view name) = 0;
};

/// An owner that is nothing but its members: `IOCRecord owner({{"client", client}})`.
class IOCRecord : public runtime::Object, public IOCOwner {
public:
    using Members = std::map<std::string, IOCValue, std::less<>>;

    explicit IOCRecord(Members members) : m_members(std::move(members)) {}
    IOCValue member(std::string_view name) override;

private:
    Members m_members;
};

} // namespace vantorix
