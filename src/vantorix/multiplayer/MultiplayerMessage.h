#pragma once

#include "runtime/core/Value.h"

#include <stdexcept>
#include <type_traits>

namespace vantorix {

/// One value of a message; it keeps its kind on the wire.
using MessageValue = std::variant<std::string, std::int32_t, std::uint32_t, double, bool, runtime::Bytes>;
using MessageValues = std::vector<MessageValue>;

/// Texts of any type travel as text, reals as `double`, and every integer or enum but `std::uint32_t` as signed.
template <class T>
MessageValue toMessageValue(const T& value)
{
    constexpr bool keepsItsKind = std::is_same_v<T, bool> || std::is_same_v<T, std::uint32_t>;
    if constexpr ((std::is_integral_v<T> && !keepsItsKind) || std::is_enum_v<T>)
        return static_cast<std::int32_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else
        return value;
}

/// A field that a received message lacks or holds in another kind; the room logs it and goes on with the next handler.
class MessageReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A message to or from a room: a type and values that are read by position.
class MultiplayerMessage {
public:
    explicit MultiplayerMessage(std::string_view type) : m_type(type) {}
    virtual ~MultiplayerMessage() = default;

    virtual int length() const = 0;
    virtual bool getBoolean(int index) const = 0;
    virtual runtime::Bytes getByteArray(int index) const = 0;
    virtual int getInt(int index) const = 0;
    virtual double getNumber(int index) const = 0;
    virtual std::string getString(int index) const = 0;
    virtual std::uint32_t getUInt(int index) const = 0;

    template <class... Values>
    void add(const Values&... values)
    {
        (addValue(toMessageValue(values)), ...);
    }

    const std::string& type() const { return m_type; }
    void setType(std::string_view type) { m_type = type; }

protected:
    virtual void addValue(MessageValue value) = 0;

private:
    std::string m_type;
};

} // namespace vantorix
