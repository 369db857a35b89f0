/*
 * Offers two separate routes to a resolver. `init` installs the static one and gives it the page's
 * scheme and the stage, while the free functions ask the service locator for theirs and do not
 * look at `s_current`. Without a locator they fall back to the bare path, or to false.
 */
#include "vantorix/content/URLResolver.h"

#include "vantorix/ServiceResolver.h"
#include "vantorix/util/Description.h"

namespace vantorix {

namespace {

std::shared_ptr<URLResolver> s_current;

} // namespace

void URLResolver::init(std::shared_ptr<URLResolver> resolver, runtime::Stage* stage, const std::string& applicationUrl)
{
    s_current = std::move(resolver);
    if (!s_current)
        return;
    const auto schemeEnd = applicationUrl.find("://");
    s_current->m_protocol = schemeEnd == std::string::npos ? "" : applicationUrl.substr(0, schemeEnd) + "://";
    s_current->m_stage = stage;
}

URLResolver* URLResolver::current()
{
    return s_current.get();
}

std::string URLResolver::getURL(const std::string&) const
{
    throwUnimplemented(typeid(*this));
}

namespace {

std::shared_ptr<URLResolver> locatorResolver()
{
    const auto* services = ServiceResolver::current();
    return services ? services->getURLResolver() : nullptr;
}

} // namespace

std::string resolveURL(const std::string& path)
{
    const auto resolver = locatorResolver();
    return resolver ? resolver->getURL(path) : path;
}

std::string contentURL(const std::string& path)
{
    // No separator is added, so `path` brings its own leading slash.
    return resolveURL(services().applicationData()["contentRoot"].toText() + path);
}

bool isSecureURLResolver()
{
    const auto resolver = locatorResolver();
    return resolver && resolver->isSecure();
}

} // namespace vantorix
