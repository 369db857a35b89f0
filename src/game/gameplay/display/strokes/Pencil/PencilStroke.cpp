/*
 * Loads the pencil textures at the first construction and keeps them in a static that later calls
 * return.
 */
#include "game/gameplay/display/strokes/Pencil/PencilStroke.h"

namespace game {

PencilStroke::PencilStroke(runtime::Point begin, runtime::Point end) : TexturedStroke(begin, end)
{
    textures();
}

const TexturedStroke::Textures& PencilStroke::textures()
{
    static const Textures s_textures = loadTextures("pencil");
    return s_textures;
}

} // namespace game
