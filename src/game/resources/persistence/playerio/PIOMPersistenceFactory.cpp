/*
 * Makes the rows and commands through which the game loads and saves stored data. Each row is
 * given the client that the factory holds at that moment, so a later setClient affects only rows
 * made after it.
 */
#include "game/resources/persistence/playerio/PIOMPersistenceFactory.h"

#include "game/resources/persistence/playerio/PIOMPersistenceCommand.h"
#include "game/resources/persistence/playerio/PIOMPersistenceObject.h"

namespace game {

PIOMPersistenceFactory::PIOMPersistenceFactory(std::shared_ptr<providers::BackendClient> client)
    : m_client(std::move(client))
{
}

std::shared_ptr<vantorix::PersistenceObject> PIOMPersistenceFactory::createPlayerObject(const std::string& key)
{
    return std::make_shared<PIOMPersistenceObject>(PIOMPersistenceObject::PLAYER_OBJECTS, key, m_client);
}

std::shared_ptr<vantorix::PersistenceObject> PIOMPersistenceFactory::createObject(const std::string& table,
                                                                                  const std::string& key)
{
    return std::make_shared<PIOMPersistenceObject>(table, key, m_client);
}

std::shared_ptr<vantorix::PersistenceCommand> PIOMPersistenceFactory::createCommand(const std::string& key,
                                                                                    runtime::Value data)
{
    // Needs no client: a row's commitCommands sends it, and that method takes text only from
    // commands of this class.
    return std::make_shared<PIOMPersistenceCommand>(key, std::move(data));
}

} // namespace game
