#pragma once

// Private to the runtime: loops over premultiplied pixels.

#include "runtime/paint/Scene.h"
#include "runtime/paint/Style.h"

#include <QRgb>

class QImage;

namespace runtime::pixels {

/// Whether `stamp` serves: a small target, one flat colour, and no more shrinking than its smoothing can bear.
bool canStamp(const QImage& texture, const Rect& target, const ColorTransform& colors);
/// Paints the transform's colour through the texture's alpha, stretched over `target`; gives the pixels it touched.
Rect stamp(QImage& image, const QImage& texture, const Rect& target, const ColorTransform& colors, Blend blend);

/// Sets `count` pixels to one value.
void fill(QRgb* pixels, int count, QRgb value);

/// Wholly transparent pixels stay so.
void apply(QImage& image, const Effect& effect);

} // namespace runtime::pixels
