#pragma once

#include <functional>
#include <memory>

namespace game {

class AdNetwork;
class AlertDialog;
class GraphClient;
class LocalNotifications;
class NativeSocialLogin;
class SocialDialogs;
class StoreBilling;
class WebSocialLogin;

/// What this device offers the service adapters. A piece that is null is one that the device lacks.
struct DeviceServices {
    static DeviceServices& current();

    std::shared_ptr<NativeSocialLogin> socialLogin;
    std::shared_ptr<WebSocialLogin> webSocialLogin;
    std::shared_ptr<GraphClient> graph;
    std::shared_ptr<SocialDialogs> socialDialogs;
    std::shared_ptr<StoreBilling> store;
    std::shared_ptr<AdNetwork> adverts;
    /// Makes the one alert that may be open.
    std::function<std::shared_ptr<AlertDialog>()> makeAlert;
    std::shared_ptr<LocalNotifications> notifications;
};

} // namespace game
