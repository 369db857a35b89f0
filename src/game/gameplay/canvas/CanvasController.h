#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Scheduler.h"
#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/util/IAnimatedObject.h"

#include <array>
#include <deque>
#include <optional>

namespace runtime {
class Clip;
class Surface;
class Value;
} // namespace runtime

namespace vantorix {
class ContentAsset;
}

namespace game {

class CanvasView;

/// Streams the drawer's strokes, stencils and backgrounds to the match room, and replays those received at the
/// drawer's own pace.
class CanvasController : public RoomBaseController, public vantorix::IAnimatedObject {
public:
    static constexpr int LINE_TYPE = 0;
    static constexpr int STENCIL_TYPE = 1;
    static constexpr std::array<int, 5> BRUSH_SIZES = {8, 16, 32, 48, 64};
    static constexpr int ERASER_SIZE_INDEX = 2;
    /// The view must be a built `CanvasView` by now; its label shows the description of the lobby room played in.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    /// From the tool bar: a `ToolType`, the item chosen in it, and the product's data, which the canvas does not need.
    void selectedTool(int toolType, int toolItem, const runtime::Value& data = {});
    /// Empties the canvas, the queue and the record of the picture; background, brush and input stay.
    void clear();
    void destroy() override;
    void onFrame(double dt) override;

    /// From "draw" until the turn passes on or the match ends.
    bool drawing() const { return m_drawing; }
    /// The current brush's colour, 0xRRGGBB.
    void setStrokeColor(std::int32_t color);
    /// A new snapshot of the drawing over its background, for a report.
    std::shared_ptr<runtime::Surface> bitmapData() const;
    /// The frame of the drawing area's title bar: the lobby room's index + 1.
    void setTopbarImage(int frame);
    /// The received lines still waiting for their moment.
    std::size_t queuedLines() const { return m_lineQueue.size(); }
    /// Lines and stencils drawn since the last clear.
    std::size_t cachedElements() const { return m_drawElementCache.size(); }

    /// Hands the view background `number` of the bundle, through an image holder of its own that goes at once;
    /// false when the bundle has no such background.
    static bool showBackground(CanvasView& view, vantorix::ContentAsset* bundle, int number);

private:
    /// What the record of the picture holds: a line or a stencil.
    struct DrawElementData {
        virtual ~DrawElementData() = default;
    };

    /// Positions and sizes are shares of the view's width or height.
    struct LineData : DrawElementData {
        /// A fraction of a millisecond is cut.
        LineData(std::int32_t ms, double x1, double y1, double x2, double y2, runtime::Rgb color, double size,
                 std::int32_t brush)
            : ms(ms), x1(x1), y1(y1), x2(x2), y2(y2), color(color), size(size), brush(brush)
        {
        }

        std::int32_t ms;
        double x1;
        double y1;
        double x2;
        double y2;
        runtime::Rgb color;
        double size;
        std::int32_t brush;
    };

    struct StencilData : DrawElementData {
        StencilData(std::int32_t stencilID, double a, double d, double tx, double ty)
            : stencilID(stencilID), a(a), d(d), tx(tx), ty(ty)
        {
        }

        std::int32_t stencilID;
        double a;
        double d;
        double tx;
        double ty;
    };

    /// Nothing for values that no sound drawer sends: they are dropped, neither drawn nor kept.
    static std::optional<LineData> soundLine(double ms, double x1, double y1, double x2, double y2, double color,
                                             double size, int brush);
    static std::optional<StencilData> soundStencil(int stencilID, double a, double d, double tx, double ty);

    void onDropBrush(const runtime::Event& event);
    void onMovedBrush(const runtime::Event& event);
    void onDrawStencil(const runtime::Event& event);
    void sendSegment(runtime::Milliseconds ms, runtime::Point begin, runtime::Point end);

    void onDraw();
    void onTurn();
    void onStart();
    void onLineDraw(const vantorix::MultiplayerMessage& message);
    void onStencilDraw(const vantorix::MultiplayerMessage& message);
    void onReset();
    void onClear();
    void onTimeOver();
    void onSetBackground(const vantorix::MultiplayerMessage& message);
    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onInRoundJoin(const vantorix::MultiplayerMessage& message);
    void onScreenModeChanged();

    void drawLine(const LineData& line);
    void drawStencil(const StencilData& stencil);
    /// The stencil clip at its frame, or null when there is no such stencil.
    std::shared_ptr<runtime::Clip> stencilClip(int stencilID) const;
    /// Null when the content asset has no such symbol.
    std::shared_ptr<runtime::Clip> instantiate(const std::string& symbol) const;
    /// False when there is no such background.
    bool showBackground(int number);
    void selectBlackPen();
    void followFrames(bool follow);
    void followScreenMode(bool follow);

    std::shared_ptr<CanvasView> m_canvasView;
    bool m_drawing = false;
    double m_lastLineEvent = 0;
    runtime::Milliseconds m_lastTime = 0;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::deque<LineData> m_lineQueue;
    std::vector<std::unique_ptr<const DrawElementData>> m_drawElementCache;
    bool m_followsScreenMode = false;
    bool m_inFrameLoop = false;
};

} // namespace game
