#pragma once

#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"
#include "vantorix/login/LoginManager.h"

namespace runtime {
class SharedRecord;
}

namespace game {

class LoginDialogs;
struct PIOIOSMobileLoginData;

/// Chooses the way in, as a guest or through the social network, and remembers it on the device.
///
/// Failures never reach the caller: the guest dialog opens instead.
class PIOIOSLoginManager : public vantorix::LoginManager {
public:
    static constexpr auto FB_LOGIN_MODE = "fbLoginMode";
    static constexpr auto GUEST_LOGIN_MODE = "guestLoginMode";
    static constexpr auto SETTINGS = "userSettings";
    static constexpr auto DEVICE_ID = "UDID";
    static constexpr std::int64_t CLOSE_DELAY = 300;

    PIOIOSLoginManager();
    ~PIOIOSLoginManager() override;

    void login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
               vantorix::ErrorCallback onErr) override;
    void logout(vantorix::DoneCallback onOk, vantorix::ErrorCallback onErr) override;

    void setDialogs(std::shared_ptr<LoginDialogs> dialogs) { m_dialogs = std::move(dialogs); }
    const std::shared_ptr<LoginDialogs>& dialogs() const { return m_dialogs; }
    using RandomSource = std::function<runtime::Bytes(std::size_t count)>;

    /// The guest's credential: 40 lower-case hexadecimal digits, made once and kept encrypted.
    std::string udid() const;
    /// A new credential; never one that begins as a social player's id does.
    static std::string newDeviceId(const RandomSource& random);
    bool loggedAsGuest() const;
    /// The guest's {gender, name}; null before a guest login.
    const runtime::Value& additionalData() const { return m_additionalData; }

private:
    void openGuestDialog();
    void closeDialogs();
    void armCloseTimer();
    void onPlay(const std::string& gender, const std::string& userName);
    void startGuestConnect();
    void startSocialLogin();
    void runInner(std::shared_ptr<vantorix::LoginManager> inner, std::shared_ptr<vantorix::LoginData> data);
    void onInnerSuccess(const vantorix::LoginManager* inner);
    void onInnerFailure(const vantorix::LoginManager* inner);
    void onActivate();
    void listenForActivation(bool listen);
    void store(std::string_view field, const std::string& value);

    std::shared_ptr<runtime::SharedRecord> m_settings;
    std::shared_ptr<PIOIOSMobileLoginData> m_data;
    std::shared_ptr<vantorix::LoginManager> m_inner;
    std::shared_ptr<LoginDialogs> m_dialogs;
    bool m_guestDialogOpen = false;
    bool m_loggedIn = false;
    bool m_listening = false;
    runtime::Value m_additionalData;
    runtime::Timer m_closeTimer;
};

} // namespace game
