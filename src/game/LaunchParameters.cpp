/*
 * Picks out the launch parameters that a hosting page copied from its own query, and reads the
 * guest mark from them.
 */
#include "game/LaunchParameters.h"

namespace game {

namespace {

constexpr auto QUERY_PREFIX = std::string_view("querystring_");

} // namespace

LaunchParameters LaunchParameters::read(const runtime::TextPairs& launch)
{
    LaunchParameters parameters;
    const auto referer = launch.find("http_referer");
    // Without a query in the referer the result stays empty and no guest, whatever else was
    // passed.
    if (referer == launch.end() || referer->second.find('?') == std::string::npos)
        return parameters;
    // "querystring_guest" with the value 1 is stored as "guest", which then sets `isGuest`.
    for (const auto& [name, value] : launch)
        if (name.starts_with(QUERY_PREFIX))
            parameters.extraParameters[name.substr(QUERY_PREFIX.size())] = value;
    const auto guest = parameters.extraParameters.find("guest");
    parameters.isGuest = guest != parameters.extraParameters.end() && guest->second.toNumber() == 1;
    return parameters;
}

} // namespace game
