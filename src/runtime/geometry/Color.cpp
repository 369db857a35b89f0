/*
 * Packs a colour into a transform's offsets and back, and folds two transforms into one.
 */
#include "runtime/geometry/Color.h"

#include <algorithm>

namespace runtime {

ColorTransform ColorTransform::tint(Rgb color)
{
    ColorTransform transform;
    transform.setColor(color);
    return transform;
}

Rgb ColorTransform::color() const
{
    // Clamped before the cast, so that 300 gives 255 and does not spill into the channel above.
    const auto channel = [](double offset) { return static_cast<Rgb>(std::clamp(offset, 0.0, 255.0)); };
    return channel(redOffset) << 16 | channel(greenOffset) << 8 | channel(blueOffset);
}

void ColorTransform::setColor(Rgb color)
{
    // With zero multipliers nothing of the source colour is left. The alpha fields stay as they
    // were.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = color >> 16 & 0xFF;
    greenOffset = color >> 8 & 0xFF;
    blueOffset = color & 0xFF;
}

ColorTransform ColorTransform::then(const ColorTransform& outer) const
{
    // The first offset passes through the outer multiplier: 100, then times 0.5 plus 20, gives 70.
    return {redMultiplier * outer.redMultiplier,
            greenMultiplier * outer.greenMultiplier,
            blueMultiplier * outer.blueMultiplier,
            alphaMultiplier * outer.alphaMultiplier,
            redOffset * outer.redMultiplier + outer.redOffset,
            greenOffset * outer.greenMultiplier + outer.greenOffset,
            blueOffset * outer.blueMultiplier + outer.blueOffset,
            alphaOffset * outer.alphaMultiplier + outer.alphaOffset};
}

} // namespace runtime
