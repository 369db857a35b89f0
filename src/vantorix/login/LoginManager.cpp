#include "vantorix/login/LoginManager.h"

#include "runtime/core/Callback.h"
#include "vantorix/util/Description.h"

namespace vantorix {

void LoginManager::login(std::shared_ptr<LoginData> loginData, DoneCallback onOk, ErrorCallback onErr)
{
    m_loginData = std::move(loginData);
    m_onLogin = std::move(onOk);
    m_onLoginError = std::move(onErr);
    if (!m_loginData)
        sendLoginErrorEvent(description() + " loginData can't be null.");
}

void LoginManager::logout(DoneCallback, ErrorCallback)
{
    throwUnimplemented();
}

void LoginManager::destroy()
{
    m_disposed = true;
    m_onLogin = m_onLogout = nullptr;
    m_onLoginError = m_onLogoutError = nullptr;
}

void LoginManager::sendLoginEvent()
{
    if (!m_onLogin)
        return;
    m_onLoginError = nullptr;
    runtime::callOnce(m_onLogin);
}

void LoginManager::sendLoginErrorEvent(const std::string& text)
{
    if (!m_onLoginError)
        return;
    m_onLogin = nullptr;
    runtime::callOnce(m_onLoginError, text);
}

} // namespace vantorix
