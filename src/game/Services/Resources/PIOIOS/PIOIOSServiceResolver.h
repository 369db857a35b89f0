#pragma once

#include "vantorix/ServiceResolver.h"

namespace providers {
class BackendClient;
}

namespace vantorix {
struct XmlElement;
}

namespace game {

class ChartBoostAdManager;
class LoginDialogs;
class PIOIOSLoginManager;

/// The game's one locator: the services there from the start, and those that each completed login builds anew.
class PIOIOSServiceResolver : public vantorix::ServiceResolver {
public:
    /// `configuration` is the application configuration; by default the one that ships with the game.
    explicit PIOIOSServiceResolver(const std::string& configuration = {});
    ~PIOIOSServiceResolver() override;

    // The first value given stays.
    void setUiManager(std::shared_ptr<vantorix::UIManager> manager);
    void setStage(runtime::Stage* stage);
    void setIocManager(std::shared_ptr<vantorix::IOCManager> manager);
    /// Replaces the launch parameters, a record of texts.
    void setExtraParameters(runtime::Record parameters);
    void setPersistenceFactory(std::shared_ptr<vantorix::PersistenceFactory> factory);
    /// What the login shows; handed to the login manager when the first login builds it.
    void setLoginDialogs(std::shared_ptr<LoginDialogs> dialogs) { m_loginDialogs = std::move(dialogs); }

    std::shared_ptr<vantorix::LoginManager> getLoginManager() const override;
    std::shared_ptr<vantorix::SocialManager> getSocialManager() const override { return m_social; }
    std::shared_ptr<vantorix::MessagesManager> getMessagesManager() const override { return m_messages; }
    std::shared_ptr<vantorix::RoomsManager> getRoomsManager() const override { return m_rooms; }
    std::shared_ptr<vantorix::PersistenceFactory> getPersistenceAPI() const override { return m_persistence; }
    std::shared_ptr<vantorix::PersistenceObject> getMyPersistenceObject() const override;
    std::shared_ptr<vantorix::SocialPlayerHandler> getMySocialPlayerHandler() const override;
    std::shared_ptr<vantorix::PayManager> getPayManager() const override { return m_pay; }
    std::shared_ptr<vantorix::URLResolver> getURLResolver() const override { return m_urlResolver; }
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return m_uiManager; }
    std::shared_ptr<vantorix::IOCManager> getIOCManager() const override { return m_iocManager; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return m_soundManager; }
    std::shared_ptr<vantorix::INotificationManager> getNotificationManager() const override;
    /// Stays null: the game sends no analytics.
    std::shared_ptr<vantorix::AnalyticManager> getAnalyticManager() const override { return nullptr; }
    std::shared_ptr<vantorix::AdManager> getAdManager() const override;

    /// True unless the latest login is through the social network.
    bool isGuest() const override;
    runtime::Value extraParameters() const override { return m_extraParameters; }
    /// A new record on every read.
    runtime::Value applicationData() const override;

    void init(vantorix::DoneCallback onDone) override;
    void login(const runtime::Value& params, vantorix::DoneCallback onDone) override;
    void reset() override;

private:
    template <class T, class Fallback>
    std::shared_ptr<T> build(std::string_view interfaceName, runtime::Object* owner, Fallback fallback) const;
    void onLoggedIn();
    std::string setting(std::string_view element) const;

    std::unique_ptr<vantorix::XmlElement> m_configuration;
    std::string m_gameId;
    std::string m_appId;
    runtime::Stage* m_stage = nullptr;
    std::shared_ptr<vantorix::UIManager> m_uiManager;
    std::shared_ptr<vantorix::IOCManager> m_iocManager;
    runtime::Value m_extraParameters = runtime::Record{};
    std::shared_ptr<vantorix::SoundManager> m_soundManager;
    std::shared_ptr<ChartBoostAdManager> m_adManager;
    std::shared_ptr<vantorix::URLResolver> m_urlResolver;
    std::shared_ptr<runtime::Object> m_notificationManager;
    std::shared_ptr<LoginDialogs> m_loginDialogs;
    std::shared_ptr<PIOIOSLoginManager> m_loginManager;
    vantorix::DoneCallback m_onLogin;
    std::shared_ptr<providers::BackendClient> m_client;
    std::shared_ptr<vantorix::SocialManager> m_social;
    std::shared_ptr<vantorix::MessagesManager> m_messages;
    std::shared_ptr<vantorix::PayManager> m_pay;
    std::shared_ptr<vantorix::PersistenceFactory> m_persistence;
    std::shared_ptr<vantorix::RoomsManager> m_rooms;
};

} // namespace game
