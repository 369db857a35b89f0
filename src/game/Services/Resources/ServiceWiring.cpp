#include "game/Services/Resources/ServiceWiring.h"

#include "game/Services/Resources/PIOIOS/LoginDialogs.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/content/batchloader/BatchLoaderContentManager.h"
#include "game/resources/messages/playeriofbmobile/PIOFBMobileRequestMessagesManager.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "game/resources/persistence/playerio/PIOMPersistenceFactory.h"
#include "game/resources/social/feeds/FBIOSFeed.h"
#include "game/resources/sounds/EmbeddedSoundFactory.h"
#include "game/util/fb/FBTimelineManagerImpl.h"
#include "game/util/nativeDialog/AndroidDialog.h"
#include "game/util/notification/MobileNotificationMananger.h"
#include "game/util/notification/NotificationImpl.h"
#include "providers/backend/BackendClient.h"
#include "runtime/display/Stage.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/util/XmlElement.h"

namespace game {

namespace {

// The names without "@" are members of the owner: the bootstrap's for the locator, and the logged-in backend client
// that the locator hands over for the persistence factory.
constexpr auto WIRING = R"(<wiring>
  <register interfaceName="ServiceResolver" className="game.PIOIOSServiceResolver">
    <property name="uiManager" id="uiManager"/>
    <property name="stage" id="stage"/>
    <property name="iocManager" id="@manager"/>
    <property name="extraParameters" id="extraParameters"/>
  </register>
  <register interfaceName="GameLoginManager" className="game.PIOIOSLoginManager"/>
  <register interfaceName="PayManager" className="game.AndroidPayManager"/>
  <register interfaceName="PersistenceFactory" className="game.PIOMPersistenceFactory">
    <property name="client" id="client"/>
  </register>
  <register interfaceName="GameRequestManager" className="game.PIOFBMobileRequestMessagesManager"/>
  <register interfaceName="Feed" className="game.FBIOSFeed"/>
  <register interfaceName="NotificationManager" className="game.MobileNotificationMananger"/>
  <register interfaceName="Notification" className="game.NotificationImpl"/>
  <register interfaceName="NativeDialog" className="game.AndroidDialog"/>
  <register interfaceName="FBTimelineManager" className="game.FBTimelineManagerImpl"/>
  <register interfaceName="ContentManager" className="game.BatchLoaderContentManager"/>
  <register interfaceName="SoundFactory" className="game.EmbeddedSoundFactory"/>
</wiring>)";

} // namespace

void wireServices(vantorix::IOCManager& manager)
{
    auto& classes = manager.classes();
    classes.add<PIOIOSServiceResolver>()
        .property("uiManager", &PIOIOSServiceResolver::setUiManager)
        .property("stage", &PIOIOSServiceResolver::setStage)
        .property("iocManager", &PIOIOSServiceResolver::setIocManager)
        .property("extraParameters", &PIOIOSServiceResolver::setExtraParameters);
    classes.add<PIOIOSLoginManager>().property("dialogs", &PIOIOSLoginManager::setDialogs);
    classes.add<AndroidPayManager>();
    classes.add<PIOMPersistenceFactory>().property("client", &PIOMPersistenceFactory::setClient);
    classes.add<PIOFBMobileRequestMessagesManager>();
    classes.add<FBIOSFeed>();
    classes.add<MobileNotificationMananger>();
    classes.add<NotificationImpl>();
    classes.add<AndroidDialog>();
    classes.add<FBTimelineManagerImpl>();
    classes.add<BatchLoaderContentManager>();
    classes.add<EmbeddedSoundFactory>();
    manager.initWithXML(vantorix::XmlElement::parse(WIRING, "service wiring"));
}

} // namespace game
