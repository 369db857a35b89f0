/*
 * Joins prefix and path as plain text, so the prefix must bring its own separator.
 */
#include "game/Services/Resources/PIOFB/LocalURLResolver.h"

namespace game {

std::string LocalURLResolver::getURL(const std::string& path) const
{
    if (path.starts_with("http://") || path.starts_with("https://"))
        return path;
    return m_prefix + path;
}

} // namespace game
