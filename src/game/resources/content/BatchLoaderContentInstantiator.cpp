/*
 * Creates symbols from a bundle that it shares, so the bundle lives at least as long as the
 * instantiator, whatever its loader does.
 */
#include "game/resources/content/BatchLoaderContentInstantiator.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"

namespace game {

BatchLoaderContentInstantiator::BatchLoaderContentInstantiator(std::shared_ptr<const runtime::Bundle> bundle)
    : m_bundle(std::move(bundle))
{
}

std::shared_ptr<runtime::Object> BatchLoaderContentInstantiator::instantiate(const std::string& name) const
{
    return m_bundle->instantiate(name);
}

} // namespace game
