/*
 * Looks up the widget factory and the site setting through the current services on each call,
 * caching neither.
 */
#include "game/gameplay/MatchParts.h"

#include "game/Services/Resources/Sites.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UIManager.h"

namespace game {

vantorix::UIFactory& MatchParts::factory()
{
    return *vantorix::services().getUIManager()->factory();
}

bool MatchParts::onWebPortal()
{
    // Having no current services counts as not being on the portal.
    const auto* services = vantorix::ServiceResolver::current();
    return services && services->applicationData()["site"].toText() == Sites::WEB_PORTAL;
}

} // namespace game
