/*
 * Keeps the one current service locator and supplies the base getters, which throw. `initialize`
 * installs a locator, and `current` and `services` then hand it out without ownership. A concrete
 * locator overrides the getters for the services it offers; a call to one it left out ends in
 * `throwUnimplemented`.
 */
#include "vantorix/ServiceResolver.h"

#include "vantorix/debug/Console.h"
#include "vantorix/util/Description.h"

#include <stdexcept>

namespace vantorix {

namespace {

constexpr auto MUST_IMPLEMENT = " must implement this method";

// The owning reference held here keeps the locator alive between calls; it starts out null.
std::shared_ptr<ServiceResolver> s_current;

} // namespace

// The console is built from the logger, so `m_logger` has to stay declared before `m_console`.
ServiceResolver::ServiceResolver() : m_console(std::make_unique<Console>(m_logger)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Console`, which the header
// only declares.
ServiceResolver::~ServiceResolver() = default;

// The pointer may dangle after the next `initialize`, which can destroy the locator behind it.
ServiceResolver* ServiceResolver::current()
{
    return s_current.get();
}

void ServiceResolver::initialize(std::shared_ptr<ServiceResolver> resolver, runtime::Stage* stage, bool isIOS)
{
    // With a null resolver, `stage` and `isIOS` are ignored.
    if (resolver) {
        resolver->m_stage = stage;
        resolver->m_isIOS = isIOS;
    }
    // Published last, so `current` never gives the new locator before its stage is set. The
    // previous one is destroyed here unless someone else still shares it.
    s_current = std::move(resolver);
}

ServiceResolver& services()
{
    // Use `current` instead where having no locator is a normal case, since this throws.
    if (!s_current)
        throw std::logic_error("There is no service locator");
    return *s_current;
}

std::shared_ptr<LoginManager> ServiceResolver::getLoginManager() const
{
    // `typeid(*this)` is the dynamic type, so the error concerns the concrete locator and not this
    // base.
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<SocialManager> ServiceResolver::getSocialManager() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<MessagesManager> ServiceResolver::getMessagesManager() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<RoomsManager> ServiceResolver::getRoomsManager() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<PersistenceFactory> ServiceResolver::getPersistenceAPI() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<PersistenceObject> ServiceResolver::getMyPersistenceObject() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<SocialPlayerHandler> ServiceResolver::getMySocialPlayerHandler() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<URLResolver> ServiceResolver::getURLResolver() const
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<PayManager> ServiceResolver::getPayManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<UIManager> ServiceResolver::getUIManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<IOCManager> ServiceResolver::getIOCManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<SoundManager> ServiceResolver::getSoundManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<INotificationManager> ServiceResolver::getNotificationManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<AnalyticManager> ServiceResolver::getAnalyticManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

std::shared_ptr<AdManager> ServiceResolver::getAdManager() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

bool ServiceResolver::isGuest() const
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

runtime::Value ServiceResolver::extraParameters() const
{
    throwUnimplemented(typeid(*this), " must implement get extraParemeters");
}

runtime::Value ServiceResolver::applicationData() const
{
    throwUnimplemented(typeid(*this), " must implement get applicationData");
}

void ServiceResolver::init(DoneCallback)
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

void ServiceResolver::login(const runtime::Value&, DoneCallback)
{
    throwUnimplemented(typeid(*this), MUST_IMPLEMENT);
}

} // namespace vantorix
