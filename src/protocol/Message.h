#pragma once

#include "protocol/Value.h"

namespace protocol {

/// What a room and its members say to each other: a type and values read by position.
class Message {
public:
    Message() = default;

    template <class... Values>
    explicit Message(std::string type, Values&&... values) : m_type(std::move(type))
    {
        m_values.reserve(sizeof...(values));
        add(std::forward<Values>(values)...);
    }

    Message(std::string type, std::vector<Value> values) : m_type(std::move(type)), m_values(std::move(values)) {}

    template <class... Values>
    void add(Values&&... values)
    {
        (m_values.emplace_back(std::forward<Values>(values)), ...);
    }

    const std::string& type() const { return m_type; }
    const std::vector<Value>& values() const { return m_values; }
    std::size_t size() const { return m_values.size(); }

    /// The value if there is one of exactly this kind, else null.
    template <class Kind>
    const Kind* find(std::size_t index) const
    {
        return index < size() ? std::get_if<Kind>(&m_values[index]) : nullptr;
    }

    // Numbers convert where nothing is lost; anything else, or a missing value, reads as 0, false or no bytes.
    std::int32_t getInt(std::size_t index) const;
    std::uint32_t getUInt(std::size_t index) const;
    double getNumber(std::size_t index) const;
    bool getBoolean(std::size_t index) const;
    const Bytes& getByteArray(std::size_t index) const;
    /// The text form of any kind; throws std::out_of_range past the end.
    std::string getString(std::size_t index) const;

    bool operator==(const Message&) const = default;

private:
    std::string m_type;
    std::vector<Value> m_values;
};

} // namespace protocol
