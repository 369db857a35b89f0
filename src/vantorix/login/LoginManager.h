#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"
#include "vantorix/login/AuthenticationData.h"
#include "vantorix/login/LoginData.h"

namespace vantorix {

/// The login port; it sees to it that each login ends in at most one callback.
class LoginManager : public runtime::Object {
public:
    const std::shared_ptr<AuthenticationData>& authenticationData() const { return m_authenticationData; }
    const std::shared_ptr<LoginData>& loginData() const { return m_loginData; }
    bool disposed() const { return m_disposed; }

    /// An adapter calls this first, and goes on only when there is data.
    virtual void login(std::shared_ptr<LoginData> loginData, DoneCallback onOk, ErrorCallback onErr);
    virtual void logout(DoneCallback onOk, ErrorCallback onErr);
    virtual void destroy();

protected:
    void sendLoginEvent();
    void sendLoginErrorEvent(const std::string& text);

    std::shared_ptr<AuthenticationData> m_authenticationData;
    std::shared_ptr<LoginData> m_loginData;
    DoneCallback m_onLogin;
    ErrorCallback m_onLoginError;
    DoneCallback m_onLogout;
    ErrorCallback m_onLogoutError;

private:
    bool m_disposed = false;
};

} // namespace vantorix
