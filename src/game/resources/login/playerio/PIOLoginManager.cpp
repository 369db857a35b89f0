/*
 * Logs a guest in by dialling a backend client and turning its answer into authentication data and
 * a login event. The client comes from a replaceable maker shared by the whole program.
 */
#include "game/resources/login/playerio/PIOLoginManager.h"

#include "game/resources/login/playerio/PIOAuthenticationData.h"
#include "game/resources/login/playerio/PIOLoginData.h"
#include "providers/backend/BackendClient.h"
#include "runtime/services/Environment.h"

namespace game {

namespace {

PIOLoginManager::ClientMaker& clientMaker()
{
    // Built on first use, so a maker can be set even while other statics are still being
    // initialised.
    static PIOLoginManager::ClientMaker maker;
    return maker;
}

} // namespace

std::shared_ptr<providers::BackendClient> PIOLoginManager::makeClient()
{
    // An empty maker selects the default client below.
    if (clientMaker())
        return clientMaker()();
    return std::make_shared<providers::BackendClient>(runtime::Environment::current().serverUrl);
}

void PIOLoginManager::setClientMaker(ClientMaker maker)
{
    clientMaker() = std::move(maker);
}

void PIOLoginManager::login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
                            vantorix::ErrorCallback onErr)
{
    LoginManager::login(std::move(loginData), std::move(onOk), std::move(onErr));
    // Null data or data of another type ends the attempt here, before any client is dialled.
    const auto* data = dynamic_cast<const PIOLoginData*>(m_loginData.get());
    if (!data)
        return;
    m_client = makeClient();
    m_client->connectGuest(data->gameId, data->userId, data->partnerId,
                           runtime::bound(this,
                                          [this, userId = data->userId, gameId = data->gameId](const std::string&) {
                                              // Stored before the event goes out, so listeners can
                                              // already read it.
                                              m_authenticationData =
                                                  std::make_shared<PIOAuthenticationData>(userId, gameId, m_client);
                                              sendLoginEvent();
                                          }),
                           runtime::bound(this, [this](const std::string& error) { sendLoginErrorEvent(error); }));
}

void PIOLoginManager::logout(vantorix::DoneCallback, vantorix::ErrorCallback) {}

} // namespace game
