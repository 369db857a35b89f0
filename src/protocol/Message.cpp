/*
 * Reads a message's values by position, passing numbers of any kind through double, which holds
 * every 32-bit integer exactly.
 */
#include "protocol/Message.h"

#include <cmath>
#include <limits>

namespace protocol {
namespace {

template <class Integer>
Integer exactly(double number)
{
    using Range = std::numeric_limits<Integer>;
    // The range is tested before the cast, which would be undefined for a number outside it. 2.5,
    // NaN and, for an unsigned result, -1 all give 0.
    const bool fits = number >= Range::min() && number <= Range::max() && number == std::trunc(number);
    return fits ? static_cast<Integer>(number) : 0;
}

} // namespace

std::int32_t Message::getInt(std::size_t index) const
{
    return exactly<std::int32_t>(getNumber(index));
}

std::uint32_t Message::getUInt(std::size_t index) const
{
    return exactly<std::uint32_t>(getNumber(index));
}

double Message::getNumber(std::size_t index) const
{
    if (const auto* real = find<double>(index))
        return *real;
    if (const auto* integer = find<std::int32_t>(index))
        return *integer;
    const auto* natural = find<std::uint32_t>(index);
    return natural ? *natural : 0;
}

bool Message::getBoolean(std::size_t index) const
{
    const auto* flag = find<bool>(index);
    return flag && *flag;
}

const Bytes& Message::getByteArray(std::size_t index) const
{
    // Static, because the returned reference must outlive the call.
    static const Bytes none;
    const auto* bytes = find<Bytes>(index);
    return bytes ? *bytes : none;
}

std::string Message::getString(std::size_t index) const
{
    // at() throws past the end, where the other getters fall back to a default.
    return toText(m_values.at(index));
}

} // namespace protocol
