/*
 * Reads numbers out of messages; both integer overloads go through `readInteger`, which builds on
 * the double overload and its test for finite numbers.
 */
#include "protocol/messages/Layout.h"

#include <cmath>
#include <limits>

namespace protocol::detail {
namespace {

template <class Integer>
bool readInteger(const Message& message, std::size_t index, Integer& field)
{
    using Range = std::numeric_limits<Integer>;
    double number = 0;
    // A double holds every 32-bit integer exactly, so these comparisons lose nothing: 3.0 is read
    // as 3, while 3.5, or -1 for an unsigned field, returns false and leaves `field` alone.
    if (!readValue(message, index, number) || number != std::trunc(number) || number < Range::min() ||
        number > Range::max())
        return false;
    field = static_cast<Integer>(number);
    return true;
}

} // namespace

bool readValue(const Message& message, std::size_t index, std::int32_t& field)
{
    return readInteger(message, index, field);
}

bool readValue(const Message& message, std::size_t index, std::uint32_t& field)
{
    return readInteger(message, index, field);
}

bool readValue(const Message& message, std::size_t index, double& field)
{
    field = message.getNumber(index);
    const bool isNumber =
        message.find<double>(index) || message.find<std::int32_t>(index) || message.find<std::uint32_t>(index);
    return isNumber && std::isfinite(field);
}

} // namespace protocol::detail
