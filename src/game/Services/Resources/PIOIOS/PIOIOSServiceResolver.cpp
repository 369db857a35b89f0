/*
 * Builds the game's services and hands them out through getters. The constructor reads the
 * configuration, init() adds the URL resolver and the notification manager, and login() passes a
 * request to the login manager. When that succeeds, onLoggedIn() takes the backend client from the
 * login and builds the social, messages, pay, persistence and rooms services for it. Where the IOC
 * manager has a class registered for a service, that class is preferred to the built-in one, so
 * the IOC manager has to be set before init() and login().
 */
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"

#include "game/Services/Resources/PIOFB/LocalURLResolver.h"
#include "game/Services/Resources/PIOIOS/ApplicationConfig.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSMobileLoginData.h"
#include "game/Services/Resources/Sites.h"
#include "game/resources/ad/chartboost/ChartBoostAdManager.h"
#include "game/resources/login/playerio/PIOAuthenticationData.h"
#include "game/resources/messages/playeriofbmobile/PIOFBMobileRequestMessagesManager.h"
#include "game/resources/multiplayer/playerio/PIORoomsManager.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "game/resources/persistence/playerio/PIOMPersistenceFactory.h"
#include "game/resources/social/playerio/PIOSocialManager.h"
#include "game/resources/social/playeriofb/PIOFBSocialManager.h"
#include "game/util/notification/MobileNotificationMananger.h"
#include "providers/backend/BackendClient.h"
#include "runtime/services/Environment.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/util/XmlElement.h"

namespace game {

namespace {

// The match is on the first three capitals: "AND" with anything after it is Android, but "Android"
// is not. The callers below treat every other platform as iOS.
bool onAndroid()
{
    return runtime::Environment::current().platform.starts_with("AND");
}

} // namespace

PIOIOSServiceResolver::PIOIOSServiceResolver(const std::string& configuration)
    : m_configuration(std::make_unique<vantorix::XmlElement>(
          configuration.empty() ? ApplicationConfig::document()
                                : vantorix::XmlElement::parse(configuration, "the application configuration"))),
      m_soundManager(std::make_shared<vantorix::SoundManager>()),
      m_adManager(std::make_shared<ChartBoostAdManager>())
{
    m_gameId = setting("pioid");
    m_appId = setting("fbappid");
}

// Defaulted here and not in the header, which only declares XmlElement: the unique_ptr needs the
// whole type to delete it.
PIOIOSServiceResolver::~PIOIOSServiceResolver() = default;

std::string PIOIOSServiceResolver::setting(std::string_view element) const
{
    return m_configuration->childText(element);
}

// A null does not count as the first value, so a later call can still fill the place. The stage
// and IOC manager setters work the same way.
void PIOIOSServiceResolver::setUiManager(std::shared_ptr<vantorix::UIManager> manager)
{
    if (!m_uiManager)
        m_uiManager = std::move(manager);
}

void PIOIOSServiceResolver::setStage(runtime::Stage* stage)
{
    if (!m_stage)
        m_stage = stage;
}

void PIOIOSServiceResolver::setIocManager(std::shared_ptr<vantorix::IOCManager> manager)
{
    if (!m_iocManager)
        m_iocManager = std::move(manager);
}

void PIOIOSServiceResolver::setExtraParameters(runtime::Record parameters)
{
    m_extraParameters = std::move(parameters);
}

// Holds only until the next completed login, when onLoggedIn() puts a newly built factory in its
// place.
void PIOIOSServiceResolver::setPersistenceFactory(std::shared_ptr<vantorix::PersistenceFactory> factory)
{
    m_persistence = std::move(factory);
}

// Null until the first login(). Defined here because the conversion to the base class needs the
// full PIOIOSLoginManager, which the header only declares.
std::shared_ptr<vantorix::LoginManager> PIOIOSServiceResolver::getLoginManager() const
{
    return m_loginManager;
}

std::shared_ptr<vantorix::PersistenceObject> PIOIOSServiceResolver::getMyPersistenceObject() const
{
    const auto me = getMySocialPlayerHandler();
    return me ? me->persistenceObject() : nullptr;
}

std::shared_ptr<vantorix::SocialPlayerHandler> PIOIOSServiceResolver::getMySocialPlayerHandler() const
{
    return m_social ? m_social->me() : nullptr;
}

// Null before init(), and also when the registered class does not implement INotificationManager,
// since init() accepts any runtime::Object.
std::shared_ptr<vantorix::INotificationManager> PIOIOSServiceResolver::getNotificationManager() const
{
    return std::dynamic_pointer_cast<vantorix::INotificationManager>(m_notificationManager);
}

std::shared_ptr<vantorix::AdManager> PIOIOSServiceResolver::getAdManager() const
{
    return m_adManager;
}

bool PIOIOSServiceResolver::isGuest() const
{
    return !m_loginManager || m_loginManager->loggedAsGuest();
}

// On Android contentRoot is "content_mobile_android", elsewhere "content_mobile_ios". The
// analytics settings lose their prefix and move into a nested record: "analytics-gameid" is found
// as gameId in analyticsData.
runtime::Value PIOIOSServiceResolver::applicationData() const
{
    return runtime::Record{
        {"version", setting("version")},
        {"fbns", setting("fbns")},
        {"directRoot", setting("directRoot")},
        {"redirectRoot", setting("redirectRoot")},
        {"bundleId", setting("bundleId")},
        {"fbContentRoot", setting("fbContentRoot")},
        {"analyticsData", runtime::Record{{"gameId", setting("analytics-gameid")},
                                          {"guid", setting("analytics-guid")},
                                          {"apiKey", setting("analytics-apikey")}}},
        {"contentRoot", std::string("content_mobile") + (onAndroid() ? "_android" : "_ios")},
        {"site", Sites::MOBILE},
        {"server-version", setting("server-version")},
        {"socialPictureRoot", setting("socialPictureRoot")},
        {"excludedMatchRoomId", setting("excludedMatchRoomId")},
        {"storePageUrl", setting("storePageUrl")},
        {"feedbackSurveyUrl", setting("feedbackSurveyUrl")},
        {"fanPageUrl", setting("fanPageUrl")},
        {"socialProfileBaseUrl", setting("socialProfileBaseUrl")},
    };
}

// Tries the registered class first and calls the fallback if there is no IOC manager, no
// registration, or the instantiation gives null. The default service is therefore made only when
// it is needed. The template is defined in this source file, so its calls have to stay here.
template <class T, class Fallback>
std::shared_ptr<T> PIOIOSServiceResolver::build(std::string_view interfaceName, runtime::Object* owner,
                                                Fallback fallback) const
{
    std::shared_ptr<T> built;
    if (m_iocManager && m_iocManager->getInterfaceClass(interfaceName))
        built = m_iocManager->instantiateObject<T>(interfaceName, owner);
    return built ? built : fallback();
}

void PIOIOSServiceResolver::init(vantorix::DoneCallback onDone)
{
    m_urlResolver = std::make_shared<LocalURLResolver>("");
    // The wiring's "SoundManager" registration names the factories.
    if (m_iocManager)
        m_soundManager->init(*m_iocManager);
    m_adManager->init({{"appId", ApplicationConfig::adAppId()}, {"secret", ApplicationConfig::adSignature()}});
    m_notificationManager = build<runtime::Object>("NotificationManager", nullptr,
                                                   [] { return std::make_shared<MobileNotificationMananger>(); });
    if (onDone)
        onDone();
}

void PIOIOSServiceResolver::login(const runtime::Value& params, vantorix::DoneCallback onDone)
{
    // Only the latest callback is kept: a second login() before the first completes replaces it.
    m_onLogin = std::move(onDone);
    // Built once and reused by later logins. Dialogs given to the locator replace those the wiring
    // may have set.
    if (!m_loginManager) {
        m_loginManager = build<PIOIOSLoginManager>("GameLoginManager", nullptr,
                                                   [] { return std::make_shared<PIOIOSLoginManager>(); });
        if (m_loginDialogs)
            m_loginManager->setDialogs(m_loginDialogs);
    }
    const auto& launch = runtime::Environment::current().launchParameters;
    const auto token = launch.find("fb_access_token");
    auto data = std::make_shared<PIOIOSMobileLoginData>();
    data->stage = m_stage ? m_stage : stage();
    data->gameId = m_gameId;
    data->appId = m_appId;
    data->partnerId = m_extraParameters["partnerId"].toText();
    data->playerInsightSegments = {"version:1.2.0", onAndroid() ? "platform:android" : "platform:ios"};
    data->accessToken = token == launch.end() ? std::string() : token->second;
    data->readPermissions = {"email"};
    data->writePermissions = {"publish_actions"};
    // Either the flag or the mode "facebook" asks for the social login. A loginMode of "guess"
    // alone gives loginAsFacebook false and loginAsNewGuess true; with neither, both stay false
    // and the choice is left to the login manager.
    data->loginAsFacebook = params["loginAsFacebook"].toBool() || params["loginMode"].toText() == "facebook";
    data->loginAsNewGuess = params["loginMode"].toText() == "guess";
    m_loginManager->login(std::move(data), runtime::bound(this, &PIOIOSServiceResolver::onLoggedIn), nullptr);
}

void PIOIOSServiceResolver::onLoggedIn()
{
    // Any other kind of authentication data leaves the client null. The client has to be set
    // before the rooms and persistence services below, which are built with it.
    const auto authentication = std::dynamic_pointer_cast<PIOAuthenticationData>(m_loginManager->authenticationData());
    m_client = authentication ? authentication->client() : nullptr;
    // A guest gets a social manager made from the gender and name that the login manager kept, and
    // no messages manager, so callers of getMessagesManager() have to expect null.
    if (isGuest()) {
        m_social = std::make_shared<PIOSocialManager>(m_loginManager->additionalData());
        m_messages = nullptr;
    } else {
        m_social = std::make_shared<PIOFBSocialManager>();
        const auto* requests = m_iocManager ? m_iocManager->getInterfaceClass("GameRequestManager") : nullptr;
        m_messages = requests ? requests->construct<vantorix::MessagesManager>()
                              : std::make_shared<PIOFBMobileRequestMessagesManager>();
    }
    // Offers the client under the name "client" to a persistence factory built by the wiring; the
    // fallback gets it through its constructor instead.
    const auto owner = std::make_shared<vantorix::IOCRecord>(vantorix::IOCRecord::Members{{"client", m_client}});
    m_pay = build<vantorix::PayManager>("PayManager", nullptr, [] { return std::make_shared<AndroidPayManager>(); });
    m_pay->initialize(*owner);
    m_persistence = build<vantorix::PersistenceFactory>(
        "PersistenceFactory", owner.get(), [this] { return std::make_shared<PIOMPersistenceFactory>(m_client); });
    m_rooms = std::make_shared<PIORoomsManager>(m_client);
    // Comes last, so that the caller finds the services of this login in place.
    runtime::callOnce(m_onLogin);
}

void PIOIOSServiceResolver::reset()
{
    // Dropped first, so that nothing the managers do while being destroyed can reach the caller of
    // login().
    m_onLogin = nullptr;
    if (m_messages)
        m_messages->destroy();
    if (m_social)
        m_social->destroy();
    if (m_loginManager)
        m_loginManager->destroy();
    if (m_rooms)
        m_rooms->destroy();
    m_client = nullptr;
}

} // namespace game
