/*
 * Leaves the decoding of picture bytes to Surface, with an empty second argument.
 */
#include "game/resources/content/batchloader/ImageLoader.h"

#include "runtime/paint/Surface.h"

namespace game {

std::shared_ptr<runtime::Surface> ImageLoader::decode(std::string_view bytes)
{
    return runtime::Surface::decode(bytes, {});
}

} // namespace game
