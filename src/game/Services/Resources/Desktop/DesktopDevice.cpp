/*
 * Makes the desktop's providers, wraps each in an adapter and puts the adapters into the shared
 * `DeviceServices` record. One dialog host runs through nearly all of them: sign-in, requests,
 * feeds, purchases, adverts, alerts and reminders are all built on it, and the caller gets it
 * back. Sign-in and the store take the server's address as an argument, while the graph client is
 * pointed at it by a static call before one is made.
 */
#include "game/Services/Resources/Desktop/DesktopDevice.h"

#include "game/Services/Resources/Desktop/HouseAdNetwork.h"
#include "game/Services/Resources/Desktop/SandboxGraph.h"
#include "game/Services/Resources/Desktop/SandboxSocialDialogs.h"
#include "game/Services/Resources/Desktop/SandboxSocialLogin.h"
#include "game/Services/Resources/Desktop/SandboxStore.h"
#include "game/Services/Resources/Desktop/WindowAlert.h"
#include "game/Services/Resources/Desktop/WindowNotifications.h"
#include "game/Services/Resources/DeviceServices.h"
#include "providers/dialogs/AlertBox.h"
#include "providers/dialogs/DesktopNotifications.h"
#include "providers/dialogs/DialogHost.h"
#include "providers/dialogs/HouseAdverts.h"
#include "providers/dialogs/SandboxAccountChooser.h"
#include "providers/dialogs/SandboxAppRequestDialog.h"
#include "providers/dialogs/SandboxFeedDialog.h"
#include "providers/dialogs/SandboxPurchaseDialog.h"
#include "providers/social/AppRequests.h"
#include "providers/social/Feeds.h"
#include "providers/social/GraphClient.h"
#include "providers/social/NativeLogin.h"
#include "providers/store/StoreBilling.h"
#include "runtime/services/Environment.h"

namespace game {

std::shared_ptr<providers::dialogs::DialogHost> DesktopDevice::install(runtime::Stage& stage)
{
    namespace dialogs = providers::dialogs;
    namespace social = providers::social;
    const auto& server = runtime::Environment::current().serverUrl;
    auto host = std::make_shared<dialogs::DialogHost>(stage);
    // Routing is set on the class, not on an object, so it comes before the graph client below is
    // made and used.
    social::GraphClient::routeToSandbox(server);

    auto& device = DeviceServices::current();
    device.socialLogin = std::make_shared<SandboxSocialLogin>(
        std::make_shared<social::NativeLogin>(server, std::make_shared<dialogs::SandboxAccountChooser>(host)));
    // One graph client, which the login gives its token, serves the graph calls and the app requests alike.
    const auto graph = std::make_shared<social::GraphClient>();
    device.graph = std::make_shared<SandboxGraph>(graph);
    device.socialDialogs = std::make_shared<SandboxSocialDialogs>(
        std::make_shared<social::AppRequests>(std::make_shared<dialogs::SandboxAppRequestDialog>(host), graph),
        std::make_shared<social::Feeds>(std::make_shared<dialogs::SandboxFeedDialog>(host), graph));
    device.store = std::make_shared<SandboxStore>(std::make_shared<providers::store::StoreBilling>(
        server, std::make_shared<dialogs::SandboxPurchaseDialog>(host)));
    // Null marks adverts as a piece that this device lacks, so readers of `adverts` must check it
    // first.
    device.adverts = dialogs::HouseAdverts::isSupported()
                         ? std::make_shared<HouseAdNetwork>(std::make_shared<dialogs::HouseAdverts>(host))
                         : nullptr;
    // The factory sits in a record that lasts as long as the process, so it holds the host weakly
    // and does not itself keep it alive. Each call makes a new box; once the host is gone, the
    // answer is null.
    device.makeAlert = [weakHost = std::weak_ptr(host)]() -> std::shared_ptr<AlertDialog> {
        const auto host = weakHost.lock();
        return host ? std::make_shared<WindowAlert>(std::make_shared<dialogs::AlertBox>(host)) : nullptr;
    };
    device.notifications = std::make_shared<WindowNotifications>(std::make_shared<dialogs::DesktopNotifications>(host));
    return host;
}

} // namespace game
