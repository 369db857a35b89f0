/*
 * Gives the framework's persistence interface one backend client to work with, passing it to each
 * row it makes.
 */
#pragma once

#include "vantorix/persistence/PersistenceFactory.h"

namespace providers {
class BackendClient;
}

namespace game {

/// Makes rows of the server's object store for one login.
class PIOMPersistenceFactory : public vantorix::PersistenceFactory {
public:
    // The client may be null until setClient supplies one; rows made before then answer their
    // loads with null.
    explicit PIOMPersistenceFactory(std::shared_ptr<providers::BackendClient> client = nullptr);

    void setClient(std::shared_ptr<providers::BackendClient> client) { m_client = std::move(client); }

    std::shared_ptr<vantorix::PersistenceObject> createPlayerObject(const std::string& key) override;
    std::shared_ptr<vantorix::PersistenceObject> createObject(const std::string& table,
                                                              const std::string& key) override;
    std::shared_ptr<vantorix::PersistenceCommand> createCommand(const std::string& key, runtime::Value data) override;

private:
    // A shared hold, unlike the weak one in the rows, so rows do not keep the client alive
    // themselves.
    std::shared_ptr<providers::BackendClient> m_client;
};

} // namespace game
