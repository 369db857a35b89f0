/*
 * Ties the textured stamp to the highlighter textures, one set shared by all pieces.
 */
#include "game/gameplay/display/strokes/Highlighter/HighlighterStroke.h"

namespace game {

HighlighterStroke::HighlighterStroke(runtime::Point begin, runtime::Point end) : TexturedStroke(begin, end)
{
    // Called for its loading, so a missing file shows at construction, not at drawing.
    textures();
}

const TexturedStroke::Textures& HighlighterStroke::textures()
{
    static const Textures s_textures = loadTextures("highlighter");
    return s_textures;
}

} // namespace game
