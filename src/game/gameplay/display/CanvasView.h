#pragma once

#include "game/gameplay/display/IPolygonTracer.h"
#include "game/mvc/View.h"
#include "runtime/geometry/Color.h"

#include <array>
#include <optional>

namespace runtime {
class Container;
class Clip;
class Event;
class Surface;
} // namespace runtime

namespace vantorix {
class NineSliceBitmap;
class UIComponent;
class UIImageHolder;
class UILayerManager;
class UILabel;
class UIShape;
} // namespace vantorix

namespace game {

class Brush;
class ICanvas;
class StencilTracer;

/// The drawing area of a drawing screen: a canvas over a background, five brushes, the cursor ring, stencil
/// placement, relayout and the snapshot.
class CanvasView : public View, public IPolygonTracer {
public:
    static constexpr int ERASER_INDEX = 4;
    /// The wiring's name of the canvas that the view draws on.
    static constexpr std::string_view CANVAS = "Canvas";
    static constexpr runtime::Rgb CURSOR_COLOR = 0xC0C0C0;

    /// Which brush is current, and the size and colour of each, by table index.
    struct BrushTable {
        int currentBrushId = 0;
        std::array<double, 5> sizes{};
        std::array<runtime::Rgb, 5> colors{};
    };

    CanvasView();
    ~CanvasView() override;

    using View::initialize;
    /// Given through the drawing area's widget, whose children "canvasPlaceholder" and "backgroundPlaceholder" it
    /// needs. The ring and the drawer's stencil placement lie on the layers of the widget's layer manager; without
    /// one there are neither.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    void setRoomLabel(std::string_view text);
    /// The background under the drawing over white, as a new opaque picture on each call.
    std::shared_ptr<runtime::Surface> bitmapData() const;
    const std::shared_ptr<Brush>& currentBrush() const;
    /// 0 to 3, or -1 for the eraser.
    int currentBrushId() const;
    /// Any negative id is the eraser; ids above 3 name no brush and change nothing.
    void setCurrentBrushId(int id);
    /// Also the ring's size.
    void setCurrentBrushSize(int size);
    BrushTable brushTable() const;
    /// Puts every brush back as it was, and the ring at the current brush's size.
    void setBrushTable(const BrushTable& table);
    bool drawing() const;
    bool enabled() const;
    /// Also shows or hides the ring; turning input off ends a stencil placement that has not been stamped.
    void setEnabled(bool enabled);
    /// Empties the canvas and hides the ring; background and brush stay.
    void clear() override;
    /// Empties the canvas for a redraw, and leaves the ring as it is.
    void wipe();
    bool commit();
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void setStrokeColor(runtime::Rgb color);
    /// Shows the holder's pixels at the background size; the caller may destroy the holder at once.
    void setCurrentBackground(const vantorix::UIImageHolder& background);
    void setTopbarImage(int frame);
    void drawShape(int) {}
    /// Arms a placement of the clip's current frame by the drawer's next press and drag.
    void drawStencil(const runtime::Clip& stencil, int stencilID);
    /// Stamps the clip's current frame through the transform, in canvas units.
    void drawStencilFromCache(const runtime::Clip& stencil, const runtime::Matrix& matrix);
    runtime::Point getCanvasPosition() const;
    void setPosition(int x, int y);
    /// Fits canvas, background, frame and top bar to a new size of the whole area; the canvas comes back empty.
    void setSize(int width, int height);

    /// For tests and tools.
    const std::shared_ptr<ICanvas>& canvas() const { return m_canvas; }
    const std::shared_ptr<vantorix::UIShape>& cursorShape() const { return m_cursorShape; }

private:
    void onCanvasEvent(const runtime::Event& event);
    void onStencilTraced();
    void onPointerMove(const runtime::Event& event);
    void drawCursor();
    /// Centres the ring on the pointer, in the layers' units.
    void placeCursor(runtime::Point pointer);

    vantorix::UILayerManager* m_layerManager = nullptr;
    std::shared_ptr<ICanvas> m_canvas;
    std::shared_ptr<vantorix::UIImageHolder> m_background;
    std::shared_ptr<vantorix::UIComponent> m_canvasPlaceHolder;
    std::shared_ptr<vantorix::UIComponent> m_canvasNineSliceBitmap;
    std::shared_ptr<vantorix::NineSliceBitmap> m_topbarNineSliceBitmap;
    std::shared_ptr<StencilTracer> m_stencilTracer;
    int m_currentBrushId = 0;
    std::shared_ptr<vantorix::UIShape> m_cursorShape;
    std::optional<runtime::Rect> m_nineSliceRect;
    runtime::Point m_canvasSizeDiff;
    runtime::Point m_backgroundSizeDiff;
    runtime::Point m_topbarDiff;
    runtime::Point m_backgroundSize;
    std::shared_ptr<vantorix::UILabel> m_roomNameLabel;
    std::array<std::shared_ptr<Brush>, 5> m_brushes;
};

} // namespace game
