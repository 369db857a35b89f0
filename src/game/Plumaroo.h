#pragma once

#include "runtime/core/Value.h"
#include "vantorix/Callbacks.h"
#include "vantorix/content/assets/ContentAsset.h"
#include "vantorix/ioc/IOCValue.h"

namespace runtime {
class Container;
class KeyEvent;
class Stage;
struct Response;
} // namespace runtime

namespace vantorix {
class IOCManager;
struct XmlElement;
} // namespace vantorix

namespace game {

class LayoutManager;
class MenusManager;
class PopupLayoutManager;

/// Brings the game from the runtime's start to the lobby: one chain of steps, each started by the one before it
/// when its work reports done.
class Plumaroo : public runtime::Object, public vantorix::IOCOwner {
public:
    static constexpr auto VERSION = "1.0007 - Bug fixing";
    /// Fetched to tell whether the device reaches the game's web root.
    static constexpr auto CONNECTION_CHECK_PAGE = "/actions/achievements/achievement1.htm";

    Plumaroo();
    ~Plumaroo() override;

    /// Wires the services and starts the rest of the chain.
    void init(runtime::Stage& stage, std::shared_ptr<runtime::Container> container, const vantorix::XmlElement& iocXML,
              bool isIOS, vantorix::DoneCallback onComplete, vantorix::ErrorCallback onError);

    /// The members "container", "stage" and "extraParameters" that the wiring hands on.
    vantorix::IOCValue member(std::string_view name) override;

    /// `Main`, which owns the bootstrap.
    runtime::Container* container() const { return m_container.get(); }
    runtime::Stage* stage() const { return m_stage; }
    const runtime::Record& extraParameters() const { return m_extraParameters; }
    bool isGuest() const { return m_isGuest; }
    bool isIOS() const { return m_isIOS; }
    const std::shared_ptr<vantorix::IOCManager>& iocManager() const { return m_iocManager; }

private:
    void wire(const vantorix::XmlElement& iocXML);
    void onServiceResolverInitialized();
    void checkConnection();
    void onConnectionChecked(const runtime::Response& response);
    void loadConfig();
    void loadSounds();
    void loadLocale();
    void onLocaleLoaded();
    void loadAssets();
    void onAssetsLoaded(const vantorix::ContentAssets& bundles);
    void startLobby(const vantorix::ContentAssets& bundles);
    void onMenuInitialized();
    void handleKeyDown(runtime::KeyEvent& event);
    /// Logs a failed start and shows its text on the loading view; the program runs on.
    void fail(const std::string& text);

    runtime::Stage* m_stage = nullptr;
    runtime::Weak<runtime::Container> m_container;
    bool m_isIOS = false;
    vantorix::DoneCallback m_onComplete;
    vantorix::ErrorCallback m_onError;
    std::shared_ptr<MenusManager> m_menusManager;
    std::shared_ptr<vantorix::IOCManager> m_iocManager;
    std::unique_ptr<LayoutManager> m_layoutManager;
    std::shared_ptr<PopupLayoutManager> m_popupLayoutManager;
    bool m_isGuest = false;
    runtime::Record m_extraParameters;
    bool m_listensToKeys = false;
};

} // namespace game
