#pragma once

#include "runtime/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

namespace detail {

template <class Function>
struct ParameterOf : ParameterOf<decltype(&Function::operator())> {
};
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter)> {
    using Type = std::remove_cvref_t<Parameter>;
};
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter) const> : ParameterOf<Result (Class::*)(Parameter)> {
};

/// The argument as the class that `Function` asks for, which may be derived from the one dispatched.
template <class Function, class Argument>
auto& argumentFor(Argument& argument)
{
    using Wanted = typename ParameterOf<Function>::Type;
    if constexpr (std::is_base_of_v<Wanted, std::remove_const_t<Argument>>)
        return argument;
    else
        return dynamic_cast<std::conditional_t<std::is_const_v<Argument>, const Wanted&, Wanted&>>(argument);
}

} // namespace detail

/// A receiver and one of its member functions: that pair is the listener's identity, and it ends with the receiver.
///
/// The function takes the argument, a class derived from it, or nothing. A lambda may stand in for the member function;
/// it equals no other listener and goes only with its receiver.
template <class Argument>
class Listener {
public:
    template <class Receiver, class Function>
    Listener(Receiver* receiver, Function function) : m_receiver(receiver), m_lifetime(receiver)
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof m_method);
            std::memcpy(m_method.data(), &function, sizeof function);
            m_call = [receiver, function]([[maybe_unused]] Argument& argument) {
                if constexpr (std::is_invocable_v<Function, Receiver*>)
                    (receiver->*function)();
                else
                    (receiver->*function)(detail::argumentFor<Function>(argument));
            };
        } else {
            m_call = [function = std::move(function)]([[maybe_unused]] Argument& argument) mutable {
                if constexpr (std::is_invocable_v<Function&>)
                    function();
                else
                    function(detail::argumentFor<Function>(argument));
            };
        }
    }

    bool alive() const { return m_lifetime.alive(); }
    bool belongsTo(const Object* receiver) const { return m_lifetime.watches(receiver); }
    bool operator==(const Listener& other) const
    {
        return m_method != Method{} && m_method == other.m_method && belongsTo(other.m_receiver);
    }

    void operator()(Argument& argument) const
    {
        if (const auto hold = m_lifetime.hold())
            m_call(argument);
    }

private:
    using Method = std::array<unsigned char, 2 * sizeof(void*)>;

    const Object* m_receiver;
    Lifetime m_lifetime;
    Method m_method{};
    std::function<void(Argument&)> m_call;
};

/// Listeners by type, in the order they came. A call survives listeners coming and going, and the table's own end:
/// one added meanwhile waits for the next call, and one removed meanwhile is not called any more.
template <class Argument>
class ListenerTable {
public:
    void add(std::string_view type, Listener<Argument> listener)
    {
        removeIf([](const Entry& entry) { return !entry.listener.alive(); });
        m_entries.push_back(std::make_shared<Entry>(Entry{std::string(type), std::move(listener)}));
    }

    /// Removes the first equal listener.
    void remove(std::string_view type, const Listener<Argument>& listener)
    {
        const Entry* found = find(type, listener);
        removeIf([found](const Entry& entry) { return &entry == found; });
    }

    void removeAllOf(const Object* receiver)
    {
        removeIf([receiver](const Entry& entry) { return entry.listener.belongsTo(receiver); });
    }

    void clear()
    {
        removeIf([](const Entry&) { return true; });
    }

    bool contains(std::string_view type, const Listener<Argument>& listener) const { return find(type, listener); }

    bool contains(std::string_view type) const
    {
        for (const auto& entry : m_entries)
            if (entry->type == type && entry->listener.alive())
                return true;
        return false;
    }

    /// Hands each listener of the type to `visit`.
    template <class Visit>
    void forEach(std::string_view type, Visit visit) const
    {
        std::vector<std::shared_ptr<Entry>> matching;
        for (const auto& entry : m_entries)
            if (entry->type == type)
                matching.push_back(entry);
        for (const auto& entry : matching)
            if (!entry->removed)
                visit(entry->listener);
    }

    void call(std::string_view type, Argument& argument) const
    {
        forEach(type, [&argument](const Listener<Argument>& listener) { listener(argument); });
    }

private:
    struct Entry {
        std::string type;
        Listener<Argument> listener;
        bool removed = false;
    };

    const Entry* find(std::string_view type, const Listener<Argument>& listener) const
    {
        for (const auto& entry : m_entries)
            if (entry->type == type && entry->listener == listener)
                return entry.get();
        return nullptr;
    }

    template <class Predicate>
    void removeIf(Predicate matches)
    {
        std::erase_if(m_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace runtime
