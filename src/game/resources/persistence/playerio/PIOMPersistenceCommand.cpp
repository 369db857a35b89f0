/*
 * Flattens one command: key "level" with data 5 becomes "level[SEPI]5".
 */
#include "game/resources/persistence/playerio/PIOMPersistenceCommand.h"

namespace game {

std::string PIOMPersistenceCommand::serialize() const
{
    return m_key + std::string(INNER_SEPARATOR) + m_data.toText();
}

} // namespace game
