/*
 * Signs a player in at the social network, natively where the device offers it and otherwise
 * through a web page, then uses the access token to open a backend connection. Both routes meet in
 * connect(), which keeps the token in the login data and, on success, sets up the graph and
 * publishes the authentication data. Handlers read m_loginData again when they run, so it must
 * still hold the same kind of data when an answer arrives.
 */
#include "game/resources/login/playeriofbmobile/PIOFBMobileLoginManager.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/GraphClient.h"
#include "game/resources/fb/NativeSocialLogin.h"
#include "game/resources/fb/WebSocialLogin.h"
#include "game/resources/login/playerio/PIOLoginManager.h"
#include "game/resources/login/playeriofb/PIOFBAuthenticationData.h"
#include "game/resources/login/playeriofbmobile/PIOFBMobileLoginData.h"
#include "providers/backend/BackendClient.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Stage.h"
#include "vantorix/ServiceResolver.h"

namespace game {

namespace {

// Casts by reference, so data of another type throws std::bad_cast. The pointer must not be null,
// which login() checks before it starts either route.
PIOFBMobileLoginData& dataOf(const std::shared_ptr<vantorix::LoginData>& data)
{
    return dynamic_cast<PIOFBMobileLoginData&>(*data);
}

} // namespace

void PIOFBMobileLoginManager::login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
                                    vantorix::ErrorCallback onErr)
{
    if (disposed())
        return;
    LoginManager::login(std::move(loginData), std::move(onOk), std::move(onErr));
    if (!m_loginData)
        return;
    // Reported through the error event before any sign-in is shown.
    if (dataOf(m_loginData).gameId.empty())
        return sendLoginErrorEvent(EMPTY_GAME_ID);
    if (DeviceServices::current().socialLogin)
        loginNatively();
    else
        loginOnTheWeb();
}

void PIOFBMobileLoginManager::loginNatively()
{
    const auto& data = dataOf(m_loginData);
    auto& native = *DeviceServices::current().socialLogin;
    // The handlers go in before the state is asked for, and a login remembered from an earlier run
    // then skips authenticate(). The token is fetched inside onLoggedIn because it is empty until
    // somebody is logged in. A cancel goes to m_cancelCallback and raises no login error.
    native.init(
        data.appId,
        {.onLoggedIn = runtime::bound(this, [this] { connect(DeviceServices::current().socialLogin->accessToken()); }),
         .onCancelled = runtime::bound(this, [this] { runtime::callOnce(m_cancelCallback); }),
         .onFailed = runtime::bound(this, [this](const std::string& error) { sendLoginErrorEvent(error); })});
    if (native.isLoggedIn())
        connect(native.accessToken());
    else
        native.authenticate(runtime::join(data.readPermissions, ","), runtime::join(data.writePermissions, ","));
}

void PIOFBMobileLoginManager::loginOnTheWeb()
{
    const auto& web = DeviceServices::current().webSocialLogin;
    if (!web)
        return sendLoginErrorEvent("This device cannot sign in to the social network");
    // A token kept from an earlier run goes straight to connect(); the page opens only when init
    // answers without one.
    web->init(dataOf(m_loginData).appId, runtime::bound(this, [this](const std::optional<std::string>& token) {
                  if (token)
                      return connect(*token);
                  const auto& data = dataOf(m_loginData);
                  const auto* stage = data.stage;
                  // Copied, so that appending the write permissions leaves the login data as it
                  // was: read {"a"} and write {"b"} ask for {"a", "b"}.
                  auto permissions = data.readPermissions;
                  permissions.insert(permissions.end(), data.writePermissions.begin(), data.writePermissions.end());
                  // Covers the whole stage, so 800 by 600 gives {0, 0, 800, 600}; without a stage
                  // the size is zero.
                  const runtime::Rect viewport{0, 0, stage ? double(stage->stageWidth()) : 0,
                                               stage ? double(stage->stageHeight()) : 0};
                  DeviceServices::current().webSocialLogin->login(
                      viewport, permissions, runtime::bound(this, &PIOFBMobileLoginManager::onWebToken));
              }));
}

void PIOFBMobileLoginManager::onWebToken(const std::optional<std::string>& accessToken)
{
    // A web sign-in that the player cancelled, or that failed, ends the attempt rather than opening the page again.
    if (!accessToken || accessToken->empty())
        return sendLoginErrorEvent("The social network's sign-in ended without a login");
    connect(*accessToken);
}

void PIOFBMobileLoginManager::connect(const std::string& accessToken)
{
    auto& data = dataOf(m_loginData);
    // Kept first, because the success handler below reads the token back from the login data.
    data.accessToken = accessToken;
    m_client = PIOLoginManager::makeClient();
    m_client->connectSocial(data.gameId, accessToken, data.partnerId, data.playerInsightSegments,
                            runtime::bound(this,
                                           [this](const std::string& socialId) {
                                               const auto& data = dataOf(m_loginData);
                                               // The graph is optional; where there is one, it gets
                                               // its token before the login event, so listeners can
                                               // send requests at once.
                                               if (const auto& graph = DeviceServices::current().graph)
                                                   graph->init(data.accessToken, data.appId);
                                               m_authenticationData = std::make_shared<PIOFBAuthenticationData>(
                                                   socialId, data.accessToken, data.gameId, m_client);
                                               sendLoginEvent();
                                           }),
                            runtime::bound(this, [this](const std::string& error) { sendLoginErrorEvent(error); }));
}

void PIOFBMobileLoginManager::logout(vantorix::DoneCallback onOk, vantorix::ErrorCallback)
{
    if (disposed())
        return;
    // Native sign-in takes precedence here just as in login(). Its logout has no callback, so onOk
    // runs directly, while the web logout is given onOk to run itself.
    if (const auto& native = DeviceServices::current().socialLogin) {
        native->logout();
        if (onOk)
            onOk();
    } else if (const auto& web = DeviceServices::current().webSocialLogin) {
        web->logout(vantorix::services().applicationData()["directRoot"].toText(), std::move(onOk));
    }
}

void PIOFBMobileLoginManager::destroy()
{
    m_cancelCallback = nullptr;
    if (const auto& native = DeviceServices::current().socialLogin)
        try {
            native->dispose();
        } catch (const std::exception&) {
            // Disposing of a sign-in that was never made is no reason to stop.
        }
    // Reached even when dispose() throws a std::exception, as the handler above swallows it.
    LoginManager::destroy();
}

} // namespace game
