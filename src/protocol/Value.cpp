/*
 * Renders a value as text through `fmt`, except that bytes show only their count, such as "[3
 * bytes]" for three.
 */
#include "protocol/Value.h"

#include <fmt/format.h>

namespace protocol {

std::string toText(const Value& value)
{
    return std::visit(
        []<class Kind>(const Kind& held) {
            if constexpr (std::is_same_v<Kind, Bytes>)
                return fmt::format("[{} bytes]", held.size());
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace protocol
