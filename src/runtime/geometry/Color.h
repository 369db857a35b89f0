#pragma once

#include <cstdint>

namespace runtime {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// A colour with its opacity from 0 to 1.
struct Color {
    Rgb rgb = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

/// Changes each channel of what is drawn to source * multiplier + offset, with offsets from -255 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Paints everything in one flat colour and keeps its alpha.
    static ColorTransform tint(Rgb color);

    /// The colour that the three offsets spell.
    Rgb color() const;
    void setColor(Rgb color);
    /// This transform followed by `outer`.
    ColorTransform then(const ColorTransform& outer) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace runtime
