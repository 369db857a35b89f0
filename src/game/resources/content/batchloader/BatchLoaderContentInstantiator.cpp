/*
 * Passes each request for a new instance, by symbol name, to the bundle it holds.
 */
#include "game/resources/content/batchloader/BatchLoaderContentInstantiator.h"

#include "runtime/display/Clip.h"

namespace game {

std::shared_ptr<runtime::Object> BatchLoaderContentInstantiator::instantiate(const std::string& name) const
{
    return m_bundle->instantiate(name);
}

} // namespace game
