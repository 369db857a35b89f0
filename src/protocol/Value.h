#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace protocol {

using Bytes = std::vector<std::uint8_t>;

/// One value of a message; its kind survives the wire.
using Value = std::variant<std::int32_t, std::uint32_t, double, bool, std::string, Bytes>;

std::string toText(const Value& value);

} // namespace protocol
