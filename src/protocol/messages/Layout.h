#pragma once

#include "protocol/Message.h"

#include <boost/pfr/core.hpp>

#include <optional>
#include <type_traits>

// A room message is defined once, as a struct: `TYPE` is its name and the fields, in order, are its values. A nested
// struct stands for its own fields, a vector for a repeated group, and an empty optional for nothing.
namespace protocol {

namespace detail {

template <class T>
constexpr bool IS_GROUP = false;
template <class T>
constexpr bool IS_GROUP<std::vector<T>> = !std::is_same_v<std::vector<T>, Bytes>;
template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;
template <class T>
constexpr bool IS_CHOICE = false;
template <class... T>
constexpr bool IS_CHOICE<std::variant<T...>> = true;

template <class Field>
void write(Message& message, const Field& field)
{
    const auto writePart = [&message](const auto& part) { write(message, part); };
    if constexpr (IS_GROUP<Field>) {
        for (const auto& element : field)
            writePart(element);
    } else if constexpr (IS_OPTIONAL<Field>) {
        if (field)
            writePart(*field);
    } else if constexpr (IS_CHOICE<Field>) {
        std::visit(writePart, field);
    } else if constexpr (std::is_aggregate_v<Field>) {
        boost::pfr::for_each_field(field, writePart);
    } else {
        message.add(field);
    }
}

/// These take a number of any kind that fits, and never one that is not finite.
bool readValue(const Message& message, std::size_t index, std::int32_t& field);
bool readValue(const Message& message, std::size_t index, std::uint32_t& field);
bool readValue(const Message& message, std::size_t index, double& field);

template <class Kind>
bool readValue(const Message& message, std::size_t index, Kind& field)
{
    const auto* value = message.find<Kind>(index);
    if (value)
        field = *value;
    return value;
}

/// Groups and optionals take what is left, so a layout that is read has them last.
template <class Field>
bool read(const Message& message, std::size_t& next, Field& field)
{
    bool sound = true;
    if constexpr (IS_GROUP<Field>) {
        while (sound && next < message.size())
            sound = read(message, next, field.emplace_back());
    } else if constexpr (IS_OPTIONAL<Field>) {
        sound = next == message.size() || read(message, next, field.emplace());
    } else if constexpr (std::is_aggregate_v<Field>) {
        boost::pfr::for_each_field(field, [&](auto& part) { sound = sound && read(message, next, part); });
    } else {
        sound = readValue(message, next++, field);
    }
    return sound;
}

} // namespace detail

template <class Layout>
Message toMessage(const Layout& layout)
{
    Message message{std::string(Layout::TYPE)};
    detail::write(message, layout);
    return message;
}

/// Nothing unless the message has the layout's type and exactly its values.
template <class Layout>
std::optional<Layout> parse(const Message& message)
{
    Layout layout{};
    std::size_t next = 0;
    if (message.type() != Layout::TYPE || !detail::read(message, next, layout) || next != message.size())
        return std::nullopt;
    return layout;
}

} // namespace protocol
