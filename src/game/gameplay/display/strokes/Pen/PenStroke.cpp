/*
 * Loads the pen textures once, at the first construction, and lends them by reference afterwards.
 */
#include "game/gameplay/display/strokes/Pen/PenStroke.h"

namespace game {

PenStroke::PenStroke(runtime::Point begin, runtime::Point end) : TexturedStroke(begin, end)
{
    textures();
}

const TexturedStroke::Textures& PenStroke::textures()
{
    static const Textures s_textures = loadTextures("pen");
    return s_textures;
}

} // namespace game
