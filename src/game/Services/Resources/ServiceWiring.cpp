/*
 * Tells the class registry which concrete services the wiring may create and which setters it may
 * call on them under which property names. PIOIOSServiceResolver asks the IOC manager for its
 * services by interface name and uses its own defaults where nothing is registered.
 */
#include "game/Services/Resources/ServiceWiring.h"

#include "game/Services/Resources/PIOIOS/LoginDialogs.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/messages/playeriofbmobile/PIOFBMobileRequestMessagesManager.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "game/resources/persistence/playerio/PIOMPersistenceFactory.h"
#include "game/resources/social/feeds/FBIOSFeed.h"
#include "game/util/fb/FBTimelineManagerImpl.h"
#include "game/util/nativeDialog/AndroidDialog.h"
#include "game/util/notification/MobileNotificationMananger.h"
#include "game/util/notification/NotificationImpl.h"
#include "providers/backend/BackendClient.h"
#include "runtime/display/Stage.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIManager.h"

namespace game {

void addServiceClasses(vantorix::ClassRegistry& classes)
{
    classes.add<PIOIOSServiceResolver>()
        .property("uiManager", &PIOIOSServiceResolver::setUiManager)
        .property("stage", &PIOIOSServiceResolver::setStage)
        .property("iocManager", &PIOIOSServiceResolver::setIocManager)
        .property("extraParameters", &PIOIOSServiceResolver::setExtraParameters);
    // When the locator has dialogs of its own, its login() sets them after the wiring has built
    // the manager, so they win over this property.
    classes.add<PIOIOSLoginManager>().property("dialogs", &PIOIOSLoginManager::setDialogs);
    classes.add<AndroidPayManager>();
    // The property has the same name as the member of the owner record that
    // PIOIOSServiceResolver::onLoggedIn() passes when it asks for a persistence factory.
    classes.add<PIOMPersistenceFactory>().property("client", &PIOMPersistenceFactory::setClient);
    classes.add<PIOFBMobileRequestMessagesManager>();
    classes.add<FBIOSFeed>();
    classes.add<MobileNotificationMananger>();
    classes.add<NotificationImpl>();
    classes.add<AndroidDialog>();
    classes.add<FBTimelineManagerImpl>();
}

} // namespace game
