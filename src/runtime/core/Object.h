#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace runtime {

/// The base of whatever listens, waits for an answer or is pointed back at: others can tell when it has ended.
///
/// An object held by a `std::shared_ptr` is also kept alive while one of its listeners or callbacks runs, so anything
/// that may be dropped from inside its own handler belongs in one. Members and locals work too, without that guarantee.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The unqualified name of the object's class.
    std::string className() const;
    /// How the object is named in error texts: "[object ClassName]".
    std::string description() const;

private:
    friend class Lifetime;
    mutable std::shared_ptr<char> m_token;
};

/// Watches an `Object` without owning it.
class Lifetime {
public:
    /// While this exists, a shared object cannot end.
    using Hold = std::optional<std::shared_ptr<const Object>>;

    Lifetime() = default;
    explicit Lifetime(const Object* object);

    bool alive() const { return hold().has_value(); }
    bool watches(const Object* object) const { return m_object == object && !m_token.expired(); }
    /// Empty when the object has ended or is being destructed.
    Hold hold() const;

private:
    const Object* m_object = nullptr;
    std::weak_ptr<char> m_token;
};

[[noreturn]] void throwEndedObject();

/// A pointer that turns null when its object ends. `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object), m_lifetime(dynamic_cast<const Object*>(object)) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get())
    {
    }

    T* get() const { return m_lifetime.alive() ? m_object : nullptr; }
    explicit operator bool() const { return m_lifetime.alive(); }
    bool operator==(const T* other) const { return get() == other; }

    /// Null after the object has ended; otherwise keeps a shared object alive.
    std::shared_ptr<T> lock() const
    {
        const auto hold = m_lifetime.hold();
        return hold ? std::shared_ptr<T>(*hold, m_object) : nullptr;
    }

    /// Keeps the object alive for the call; raises an error when it has ended.
    std::shared_ptr<T> operator->() const
    {
        auto object = lock();
        if (!object)
            throwEndedObject();
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_object = nullptr;
    Lifetime m_lifetime;
};

/// A further owner of an object that already lies in a `std::shared_ptr`.
template <class T>
std::shared_ptr<T> share(T& object)
{
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

} // namespace runtime
