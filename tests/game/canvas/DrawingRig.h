#pragma once

#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/display/CanvasView.h"
#include "runtime/display/Stage.h"
#include "support/LoopbackRoom.h"

namespace vantorix {
class DisplayUILayerManager;
class UILayerManager;
} // namespace vantorix

#include <memory>
#include <vector>

namespace game::testing {

/// One player's drawing area, view, controller and room.
struct Device {
    /// On a layer, the drawing area shows the ring and lets the drawer place stencils.
    explicit Device(vantorix::UILayerManager* layers = nullptr);
    ~Device();

    /// Ends the match and builds the screen again for the next one, as the match screen does.
    void nextMatch();

    std::shared_ptr<support::LoopbackRoom> room = std::make_shared<support::LoopbackRoom>();
    std::shared_ptr<vantorix::UIContainer> area;
    std::shared_ptr<CanvasView> view = std::make_shared<CanvasView>();
    std::shared_ptr<CanvasController> controller = std::make_shared<CanvasController>();
};

/// A drawer on a stage, a guesser who watches live, and the record from which a late joiner is drawn.
class DrawingRig {
public:
    static constexpr runtime::Point AREA_POSITION{50, 60};
    static constexpr int FRAME_MS = 16;

    DrawingRig();

    /// Presses, moves a frame apart and releases, in the drawer's canvas units.
    void stroke(const std::vector<runtime::Point>& points);
    /// Presses at one point and releases at the other after a frame, in canvas units.
    void placeStencil(int stencilID, runtime::Point from, runtime::Point to);
    /// Presses, moves, lets a frame pass and releases.
    void drag(runtime::Point from, runtime::Point to);
    /// Lets the guesser's replay run until nothing waits.
    void drainGuesser();
    /// What the server sends a player who joins now.
    support::ValuesMessage inRoundJoin() const;
    /// A third device that joins now.
    std::unique_ptr<Device> lateJoiner() const;

    runtime::Stage& stage() { return *m_stage; }
    Device& drawer() { return *m_drawer; }
    Device& guesser() { return *m_guesser; }

private:
    void frame();
    void relay();
    runtime::Point global(runtime::Point canvasPoint) const;

    std::shared_ptr<runtime::Stage> m_stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<vantorix::DisplayUILayerManager> m_layers;
    std::unique_ptr<Device> m_drawer;
    std::unique_ptr<Device> m_guesser;
    std::vector<vantorix::MessageValue> m_record;
};

/// The largest difference of any channel of any pixel; the sizes must agree.
int largestDifference(const runtime::Surface& first, const runtime::Surface& second);
/// Pixels that are not wholly transparent.
int inkedPixels(const runtime::Surface& surface);

} // namespace game::testing
