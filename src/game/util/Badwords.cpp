/*
 * Leaves the work to the protocol's filter, where no replacement means dropping the word.
 */
#include "game/util/Badwords.h"

#include "protocol/BadWords.h"

namespace game {

std::string Badwords::Filter(std::string_view text)
{
    return protocol::filterBadWords(text, removeBadWords ? std::nullopt : std::optional(badwordReplacement));
}

} // namespace game
