/*
 * Reads a fixed date pattern into calendar fields and converts them, taken as UTC, to milliseconds
 * since 1970.
 */
#include "game/menus/logic/UtcDate.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace game {

std::optional<runtime::Milliseconds> parseUtcDate(std::string_view text)
{
    std::tm time{};
    char rest = 0;
    const std::string copy(text);
    // The last %c catches leftover text: a full date reads 6 fields, one more character makes it
    // 7, and a shorter text gives fewer.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec, &rest) != 6)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    return static_cast<runtime::Milliseconds>(timegm(&time)) * 1000;
}

} // namespace game
