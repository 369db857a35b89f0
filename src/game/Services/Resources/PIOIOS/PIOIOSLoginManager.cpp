/*
 * Chooses between guest and social sign-in and runs the choice through an inner login manager.
 * `login` starts from the flags in its data or else from the mode stored by an earlier attempt;
 * `runInner` then makes the chosen manager the current attempt. Success copies the authentication
 * data and sends the login event, while failure or cancelling leads back to the guest dialog. A
 * guest attempt is also started afresh when the stage is activated. Results count only while their
 * attempt is current and no login has succeeded.
 */
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"

#include "game/Services/Resources/PIOIOS/LoginDialogs.h"
#include "game/Services/Resources/PIOIOS/PIOIOSMobileLoginData.h"
#include "game/resources/login/playerio/PIOLoginManager.h"
#include "game/resources/login/playeriofbmobile/PIOFBMobileLoginManager.h"
#include "protocol/BadWords.h"
#include "runtime/display/Stage.h"
#include "runtime/services/EncryptedStore.h"
#include "runtime/services/Random.h"
#include "runtime/services/SharedRecord.h"

namespace game {

namespace {

// Gives an id of 40 hex digits, two for each byte.
constexpr std::size_t DEVICE_ID_BYTES = 20;

} // namespace

// The source must return at least one byte, as an empty id is drawn again. A first byte of 0xFB
// would give "fb", so that draw is thrown away too.
std::string PIOIOSLoginManager::newDeviceId(const RandomSource& random)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string id;
    // "fb" opens the ids of social players, so a guest must never have one that does.
    while (id.empty() || id.starts_with("fb")) {
        id.clear();
        for (const auto byte : random(DEVICE_ID_BYTES)) {
            // High half first: 0x4E adds "4" and then "e".
            id += DIGITS[byte >> 4];
            id += DIGITS[byte & 0xF];
        }
    }
    return id;
}

PIOIOSLoginManager::PIOIOSLoginManager() : m_settings(runtime::SharedRecord::open(SETTINGS)) {}

PIOIOSLoginManager::~PIOIOSLoginManager()
{
    listenForActivation(false);
}

// The id is made once and stored, so the same guest id comes back on later calls and runs.
std::string PIOIOSLoginManager::udid() const
{
    if (auto stored = runtime::EncryptedStore::item(DEVICE_ID))
        return *stored;
    auto id = newDeviceId(runtime::randomBytes);
    runtime::EncryptedStore::setItem(DEVICE_ID, id);
    return id;
}

// Also true before any attempt, because the cast of a null pointer gives null.
bool PIOIOSLoginManager::loggedAsGuest() const
{
    return !dynamic_cast<const PIOFBMobileLoginManager*>(m_inner.get());
}

void PIOIOSLoginManager::login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
                               vantorix::ErrorCallback onErr)
{
    // The base call comes first: the lines below read `m_loginData`, and `onActivate` later reuses
    // the callbacks.
    LoginManager::login(std::move(loginData), std::move(onOk), std::move(onErr));
    m_data = std::dynamic_pointer_cast<PIOIOSMobileLoginData>(m_loginData);
    if (!m_data)
        return;
    // Cleared so that the results of the new attempt are accepted; both result handlers ignore
    // everything once this is set.
    m_loggedIn = false;
    if (m_data->loginAsFacebook)
        return startSocialLogin();
    if (m_data->loginAsNewGuess) {
        closeDialogs();
        return openGuestDialog();
    }
    // Reached only when neither flag is set, so an explicit choice wins over the stored one. A
    // stored text that is neither mode starts nothing.
    const auto mode = m_settings->data()["loginMode"].toText();
    if (mode == FB_LOGIN_MODE) {
        startSocialLogin();
    } else if (mode == GUEST_LOGIN_MODE) {
        const auto& stored = m_settings->data();
        m_additionalData = runtime::Record{{"gender", stored["gender"].toText()},
                                           {"name", protocol::filterBadWords(stored["userName"].toText())}};
        startGuestConnect();
    }
}

void PIOIOSLoginManager::logout(vantorix::DoneCallback onOk, vantorix::ErrorCallback onErr)
{
    if (m_inner)
        m_inner->logout(std::move(onOk), std::move(onErr));
}

void PIOIOSLoginManager::openGuestDialog()
{
    if (m_guestDialogOpen || !m_dialogs)
        return;
    m_guestDialogOpen = true;
    m_dialogs->hideLoading();
    const auto gender = m_settings->data()["gender"].toText();
    const auto userName = m_settings->data()["userName"].toText();
    LoginDialogs::Guest guest;
    // Both values must be stored before the fields are locked. With a gender but no name, the
    // dialog opens blank and enabled.
    if (!gender.empty() && !userName.empty())
        guest = {.gender = gender, .userName = userName, .enabled = false};
    m_dialogs->openGuestDialog(guest, {.onPlay = runtime::bound(this, &PIOIOSLoginManager::onPlay),
                                       .onSocialLogin = runtime::bound(this, [this] {
                                           // Armed before the login starts, so that an answer
                                           // arriving at once can stop the timer through
                                           // `closeDialogs`. Armed afterwards, it could close the
                                           // dialog that a failure had just reopened.
                                           armCloseTimer();
                                           startSocialLogin();
                                       })});
}

void PIOIOSLoginManager::closeDialogs()
{
    m_closeTimer.stop();
    // The flag is cleared and tested in one step, so the loading text appears only when a dialog
    // was really open, and a second call does nothing more.
    if (!std::exchange(m_guestDialogOpen, false) || !m_dialogs)
        return;
    m_dialogs->showLoading("Connecting...");
    m_dialogs->closeGuestDialog();
}

void PIOIOSLoginManager::armCloseTimer()
{
    m_closeTimer.once(CLOSE_DELAY, this, &PIOIOSLoginManager::closeDialogs);
}

void PIOIOSLoginManager::onPlay(const std::string& gender, const std::string& userName)
{
    // Filtered once, before use, so the name sent and the name stored are the same.
    const auto name = protocol::filterBadWords(userName);
    m_additionalData = runtime::Record{{"gender", gender}, {"name", name}};
    m_settings->data().set("gender", gender);
    m_settings->data().set("userName", name);
    m_settings->flush();
    armCloseTimer();
    startGuestConnect();
}

void PIOIOSLoginManager::startGuestConnect()
{
    // Remembered before the outcome is known, so the next `login` without flags takes the guest
    // path again.
    store("loginMode", GUEST_LOGIN_MODE);
    auto data = std::make_shared<PIOLoginData>();
    data->stage = m_data->stage;
    data->gameId = m_data->gameId;
    data->userId = udid();
    data->partnerId = m_data->partnerId;
    runInner(std::make_shared<PIOLoginManager>(), std::move(data));
    listenForActivation(true);
}

void PIOIOSLoginManager::startSocialLogin()
{
    store("loginMode", FB_LOGIN_MODE);
    // Copies just the base part of `m_data`, which gives the inner manager a record of its own.
    auto data = std::make_shared<PIOFBMobileLoginData>(static_cast<const PIOFBMobileLoginData&>(*m_data));
    auto inner = std::make_shared<PIOFBMobileLoginManager>();
    // Cancelling counts as failure. The lambda captures a raw pointer because a shared one would
    // make the manager own itself through its callback; the pointer is only compared, never
    // followed.
    inner->setCancelCallback(runtime::bound(this, [this, inner = inner.get()] { onInnerFailure(inner); }));
    runInner(std::move(inner), std::move(data));
}

void PIOIOSLoginManager::runInner(std::shared_ptr<vantorix::LoginManager> inner,
                                  std::shared_ptr<vantorix::LoginData> data)
{
    // Each step knows its own attempt, so that the results of an attempt that was superseded change nothing.
    const vantorix::LoginManager* attempt = inner.get();
    // Set before `login` is called, so that a result arriving during that call already matches the
    // current attempt.
    m_inner = std::move(inner);
    m_inner->login(std::move(data), runtime::bound(this, [this, attempt] { onInnerSuccess(attempt); }),
                   runtime::bound(this, [this, attempt](const std::string&) { onInnerFailure(attempt); }));
}

void PIOIOSLoginManager::onInnerSuccess(const vantorix::LoginManager* inner)
{
    // Drops late results of a replaced attempt, and any result after the first success.
    if (inner != m_inner.get() || m_loggedIn)
        return;
    listenForActivation(false);
    m_loggedIn = true;
    m_authenticationData = m_inner->authenticationData();
    closeDialogs();
    sendLoginEvent();
}

// The error text was dropped in `runInner`; the player gets the guest dialog and can try again.
void PIOIOSLoginManager::onInnerFailure(const vantorix::LoginManager* inner)
{
    if (inner != m_inner.get() || m_loggedIn)
        return;
    closeDialogs();
    openGuestDialog();
}

void PIOIOSLoginManager::onActivate()
{
    listenForActivation(false);
    // Copies, because `login` is given them by move and the members must stay whole for another
    // activation.
    auto data = m_loginData;
    auto onOk = m_onLogin;
    auto onErr = m_onLoginError;
    login(std::move(data), std::move(onOk), std::move(onErr));
}

void PIOIOSLoginManager::listenForActivation(bool listen)
{
    auto* stage = m_data ? m_data->stage : nullptr;
    // Acting only on a change keeps the listener from being added twice. Before the first `login`
    // there is no data, hence no stage, and nothing happens.
    if (!stage || m_listening == listen)
        return;
    m_listening = listen;
    if (listen)
        stage->addListener(runtime::Event::ACTIVATE, this, &PIOIOSLoginManager::onActivate);
    else
        stage->removeListener(runtime::Event::ACTIVATE, this, &PIOIOSLoginManager::onActivate);
}

void PIOIOSLoginManager::store(std::string_view field, const std::string& value)
{
    m_settings->data().set(field, value);
    m_settings->flush();
}

} // namespace game
