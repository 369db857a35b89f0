#pragma once

#include "runtime/geometry/Geometry.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

#include <memory>

namespace runtime {
class Bitmap;
class Clip;
class Container;
class Surface;
} // namespace runtime

namespace game {

class DrawBitmapHandler;

/// Runs the drawer's placement of one stencil on the stage, bound to the stage that its empty clip first reaches, and
/// turns stencils into pictures.
class StencilTracer : public vantorix::DisplayUIComponent {
public:
    static constexpr std::string_view STENCIL_TRACED = "stenciltraced";

    StencilTracer();
    ~StencilTracer() override;

    /// Null before the first placement is armed.
    std::shared_ptr<runtime::Bitmap> stencilBitmap() const;
    int stencilID() const { return m_stencilID; }
    runtime::Point originalSize() const { return m_originalSize; }

    /// Arms a placement of the clip's current frame; the clip must be on the stage.
    void traceStencil(const runtime::Clip& stencil, int stencilID);
    /// Ends an armed or dragging placement without a trace.
    void cancel();

    /// The clip's current frame from its origin, in whole pixels.
    static std::shared_ptr<runtime::Surface> toPicture(const runtime::Clip& stencil);
    static std::shared_ptr<runtime::Bitmap> toBitmap(const runtime::Clip& stencil);

private:
    void onAddedToStage();
    void onEndDrawBitmap();

    std::shared_ptr<DrawBitmapHandler> m_drawBitmapHandler;
    int m_stencilID = 0;
    runtime::Point m_originalSize;
};

} // namespace game
