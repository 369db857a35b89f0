/*
 * Returns both ends unchanged; outline() is empty because the base class already previews this
 * line.
 */
#include "game/gameplay/display/shapes/LineTracer.h"

namespace game {

using runtime::Point;

std::vector<Point> LineTracer::points(Point press, Point release) const
{
    return {press, release};
}

} // namespace game
