/*
 * The base piece paints nothing; a kind overrides this to show up.
 */
#include "game/gameplay/display/canvas/Stroke.h"

namespace game {

void Stroke::drawCanvas(ICanvas&, const runtime::Drawable*, const runtime::ColorTransform&, double, runtime::Blend) {}

} // namespace game
