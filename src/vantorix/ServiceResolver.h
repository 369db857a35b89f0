#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "vantorix/Callbacks.h"
#include "vantorix/debug/Logger.h"

namespace runtime {
class Stage;
}

namespace vantorix {

class AdManager;
class AnalyticManager;
class Console;
class INotificationManager;
class IOCManager;
class LoginManager;
class MessagesManager;
class PayManager;
class PersistenceFactory;
class PersistenceObject;
class RoomsManager;
class SocialManager;
class SocialPlayerHandler;
class SoundManager;
class UIManager;
class URLResolver;

/// The one way to every service. A getter that the concrete locator leaves out raises an error.
class ServiceResolver : public runtime::Object {
public:
    ServiceResolver();
    ~ServiceResolver() override;

    /// Null before `initialize`.
    static ServiceResolver* current();
    /// A null resolver drops the current one.
    static void initialize(std::shared_ptr<ServiceResolver> resolver, runtime::Stage* stage, bool isIOS);

    // Null until the player has logged in; each login replaces them.
    virtual std::shared_ptr<LoginManager> getLoginManager() const;
    virtual std::shared_ptr<SocialManager> getSocialManager() const;
    /// Stays null for a guest.
    virtual std::shared_ptr<MessagesManager> getMessagesManager() const;
    virtual std::shared_ptr<RoomsManager> getRoomsManager() const;
    virtual std::shared_ptr<PersistenceFactory> getPersistenceAPI() const;
    virtual std::shared_ptr<PersistenceObject> getMyPersistenceObject() const;
    virtual std::shared_ptr<SocialPlayerHandler> getMySocialPlayerHandler() const;
    virtual std::shared_ptr<PayManager> getPayManager() const;

    // There from `init` on.
    virtual std::shared_ptr<URLResolver> getURLResolver() const;
    virtual std::shared_ptr<UIManager> getUIManager() const;
    virtual std::shared_ptr<IOCManager> getIOCManager() const;
    virtual std::shared_ptr<SoundManager> getSoundManager() const;
    virtual std::shared_ptr<INotificationManager> getNotificationManager() const;

    // May be null at any time.
    virtual std::shared_ptr<AnalyticManager> getAnalyticManager() const;
    virtual std::shared_ptr<AdManager> getAdManager() const;

    virtual bool isGuest() const;
    /// A record of texts: what the hosting page passed on to the game.
    virtual runtime::Value extraParameters() const;
    /// A record of settings: `applicationData()["site"].toText()`.
    virtual runtime::Value applicationData() const;
    runtime::Stage* stage() const { return m_stage; }
    /// True on every device; false only when a web page hosts the game.
    bool isIOS() const { return m_isIOS; }
    Logger& getLogger() { return m_logger; }
    Console& getConsole() { return *m_console; }

    virtual void init(DoneCallback onDone);
    /// `params` is a record, or null. A failed login never calls back.
    virtual void login(const runtime::Value& params, DoneCallback onDone);
    virtual void reset() {}

private:
    runtime::Stage* m_stage = nullptr;
    bool m_isIOS = false;
    Logger m_logger;
    std::unique_ptr<Console> m_console;
};

/// The current locator; raises an error when there is none. `services().getRoomsManager()->joinRoom(...)`
ServiceResolver& services();

} // namespace vantorix
