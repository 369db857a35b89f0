#pragma once

#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"
#include "runtime/paint/Style.h"
#include "vantorix/ui/components/UIComponent.h"

#include <memory>

namespace runtime {
class Drawable;
class Surface;
} // namespace runtime

namespace game {

class Brush;

/// The raster surface that a drawing is made on, as its users see it: a widget whose size is the surface's.
class ICanvas : public virtual vantorix::UIComponent {
public:
    /// Without colours the source keeps its own; always smoothed, never clipped but by the surface's edges.
    virtual void draw(const runtime::Drawable& source, const runtime::Matrix& matrix,
                      const runtime::ColorTransform* colors = nullptr,
                      runtime::Blend blend = runtime::Blend::Normal) = 0;
    /// The same for a picture, which takes the quick road when it is upright and tinted.
    virtual void draw(const runtime::Surface& source, const runtime::Matrix& matrix,
                      const runtime::ColorTransform* colors = nullptr,
                      runtime::Blend blend = runtime::Blend::Normal) = 0;

    /// The current brush's own colours: changing them changes the brush.
    virtual runtime::ColorTransform& currentColorTransform() = 0;
    virtual void setCurrentColorTransform(const runtime::ColorTransform& colors) = 0;
    virtual const std::shared_ptr<Brush>& currentBrush() const = 0;
    /// The old brush keeps whatever pieces it still holds.
    virtual void setCurrentBrush(std::shared_ptr<Brush> brush) = 0;
    /// A press on the canvas is held.
    virtual bool drawing() const = 0;
    /// Hold back the display's refresh of the surface while it is changed, and release it.
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// Draws the brush's pending pieces; false when there were none.
    virtual bool commit() = 0;
    /// Every pixel transparent, and the brush's pending pieces and current point dropped.
    virtual void clear() = 0;
    /// Starts a stroke and puts its first piece on the surface at once.
    virtual void moveTo(double x, double y) = 0;
    /// Extends the stroke; nothing is committed.
    virtual void lineTo(double x, double y) = 0;
    /// The surface itself, not a copy.
    virtual const std::shared_ptr<runtime::Surface>& bitmapData() const = 0;
};

} // namespace game
