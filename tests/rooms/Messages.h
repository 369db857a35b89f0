#pragma once

#include "protocol/messages/Layout.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace protocol {

/// Lets a failed test show a message as its type and values.
inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << message.type() << '[';
    for (std::size_t index = 0; index < message.size(); ++index)
        *out << (index ? ", " : "") << toText(message.values()[index]);
    *out << ']';
}

} // namespace protocol

namespace server::testing {

inline std::vector<std::string> typesOf(const std::vector<protocol::Message>& messages)
{
    std::vector<std::string> types;
    types.reserve(messages.size());
    for (const auto& message : messages)
        types.push_back(message.type());
    return types;
}

/// The first message of the layout's type, which must be there and have the layout.
template <class Layout>
Layout first(const std::vector<protocol::Message>& messages)
{
    for (const auto& message : messages) {
        if (message.type() == Layout::TYPE) {
            auto layout = protocol::parse<Layout>(message);
            if (!layout)
                throw std::runtime_error(fmt::format("\"{}\" does not have its layout", Layout::TYPE));
            return *layout;
        }
    }
    throw std::runtime_error(fmt::format("no \"{}\" among {}", Layout::TYPE, fmt::join(typesOf(messages), ", ")));
}

/// The first message of the type, as it came.
inline protocol::Message firstOf(const std::vector<protocol::Message>& messages, std::string_view type)
{
    const auto found = std::ranges::find(messages, type, &protocol::Message::type);
    if (found == messages.end())
        throw std::runtime_error(fmt::format("no \"{}\" among {}", type, fmt::join(typesOf(messages), ", ")));
    return *found;
}

inline bool mentions(const protocol::Message& message, std::string_view text)
{
    return std::ranges::any_of(message.values(), [&](const protocol::Value& value) {
        return protocol::toText(value).find(text) != std::string::npos;
    });
}

} // namespace server::testing
