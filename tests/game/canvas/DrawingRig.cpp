/*
 * Builds a whole drawing session in one process: a drawer on a stage, a guesser fed with the
 * drawer's messages, and a growing record for players who join late. Input goes in as pointer
 * events on the stage; each rig frame runs the stage, relays what the drawer's room has sent and
 * then lets the guesser's controller replay. The global scheduler is the shared clock, so it has
 * to be advanced for queued lines to fall due. The two pixel helpers compare and measure the
 * resulting pictures.
 */
#include "DrawingRig.h"

#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "runtime/paint/Surface.h"
#include "support/DrawingScreen.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/display/DisplayUILayerManager.h"

#include <gtest/gtest.h>

namespace game::testing {

namespace {

// Built on first use and kept for the whole run, so all devices share one asset, while each takes
// a drawing area of its own from it.
const support::DrawingScreen& screen()
{
    static const support::DrawingScreen s_screen;
    return s_screen;
}

} // namespace

Device::Device(vantorix::UILayerManager* layers) : area(screen().drawingArea())
{
    // The area joins its layer before the view is built on it.
    if (layers)
        layers->addComponent(vantorix::UILayers::LAYER_FOREGROUND, area.get());
    view->initialize(area);
    controller->setView(view);
    controller->initialize(room, screen().asset);
}

Device::~Device()
{
    controller->destroy();
}

void Device::nextMatch()
{
    // Room, view and controller stay the same objects and only the area is new, so whatever they
    // fail to put back would carry over into the next match.
    controller->destroy();
    area = screen().drawingArea();
    view->initialize(area);
    controller->setView(view);
    controller->initialize(room, screen().asset);
}

DrawingRig::DrawingRig()
{
    // The clock is global and keeps the time of earlier tests; it is reset before any device
    // starts.
    runtime::Scheduler::instance().reset();
    m_stage->resize(1024, 768);
    m_layers = std::make_shared<vantorix::DisplayUILayerManager>();
    m_layers->setContainer(m_stage);
    m_drawer = std::make_unique<Device>(m_layers.get());
    // The offset keeps canvas and stage coordinates apart, so a missed conversion shows up in the
    // picture.
    m_drawer->area->setPosition(AREA_POSITION);
    m_guesser = std::make_unique<Device>();
    m_drawer->room->receive("draw");
    m_drawer->room->receive("start");
    m_guesser->room->receive("turn");
    m_guesser->room->receive("start");
    // Three leading values come before the first tagged entry; relay() appends entries behind
    // them.
    m_record = {vantorix::toMessageValue(60.0), vantorix::toMessageValue(1), vantorix::toMessageValue(7)};
}

void DrawingRig::stroke(const std::vector<runtime::Point>& points)
{
    // Needs at least one point. The press is relayed without a frame, because it is drawn and sent
    // at once.
    m_stage->pointerPress(global(points.front()));
    relay();
    for (std::size_t index = 1; index < points.size(); ++index) {
        // The clock moves before the pointer does, which sets the segments 16 ms apart.
        runtime::Scheduler::instance().advance(FRAME_MS);
        m_stage->pointerMove(global(points[index]));
        frame();
    }
    m_stage->pointerRelease(global(points.back()));
    runtime::Scheduler::instance().advance(FRAME_MS);
    frame();
}

void DrawingRig::placeStencil(int stencilID, runtime::Point from, runtime::Point to)
{
    m_drawer->controller->selectedTool(ToolType::STENCIL_TOOL, stencilID);
    drag(from, to);
}

void DrawingRig::drag(runtime::Point from, runtime::Point to)
{
    m_stage->pointerPress(global(from));
    m_stage->pointerMove(global(to));
    frame();
    m_stage->pointerRelease(global(to));
    frame();
}

void DrawingRig::drainGuesser()
{
    // The bound of 10,000 frames, 160 seconds of replay, turns a queue that never empties into a
    // failed assertion instead of an endless loop.
    for (int frames = 0; frames < 10'000 && m_guesser->controller->queuedLines() > 0; ++frames) {
        runtime::Scheduler::instance().advance(FRAME_MS);
        m_guesser->controller->onFrame(FRAME_MS / 1000.0);
    }
    ASSERT_EQ(m_guesser->controller->queuedLines(), 0u);
}

support::ValuesMessage DrawingRig::inRoundJoin() const
{
    return support::ValuesMessage("inroundjoin", m_record);
}

std::unique_ptr<Device> DrawingRig::lateJoiner() const
{
    auto joiner = std::make_unique<Device>();
    joiner->room->receive("welcome", true);
    joiner->room->receive(inRoundJoin());
    return joiner;
}

void DrawingRig::frame()
{
    // The order matters: the stage's frame comes first, its messages are passed on next, and the
    // guesser can then work on them within the same frame.
    m_stage->runFrame();
    relay();
    m_guesser->controller->onFrame(FRAME_MS / 1000.0);
}

void DrawingRig::relay()
{
    using vantorix::toMessageValue;
    // Taking the list out leaves the room's own list empty, so each message is relayed and
    // recorded once.
    for (const auto& message : std::exchange(m_drawer->room->sent, {})) {
        m_guesser->room->receive(message);
        const auto& values = message.values();
        if (message.type() == "lineDraw") {
            m_record.push_back(toMessageValue(CanvasController::LINE_TYPE));
            m_record.insert(m_record.end(), values.begin(), values.begin() + 5);
            // A record entry differs from the message: after the time and four coordinates come
            // the colour as a double, the drawer's own size (index 8) and the brush (index 7). The
            // size as a share of the width (index 6) is left out.
            m_record.push_back(toMessageValue(static_cast<double>(message.getUInt(5))));
            m_record.push_back(values[8]);
            m_record.push_back(values[7]);
        } else if (message.type() == "stencilDraw") {
            m_record.push_back(toMessageValue(CanvasController::STENCIL_TYPE));
            m_record.insert(m_record.end(), values.begin(), values.end());
        }
    }
}

runtime::Point DrawingRig::global(runtime::Point canvasPoint) const
{
    return m_drawer->view->canvas()->content()->localToGlobal(canvasPoint);
}

int largestDifference(const runtime::Surface& first, const runtime::Surface& second)
{
    EXPECT_EQ(first.width(), second.width());
    EXPECT_EQ(first.height(), second.height());
    // Premultiplied, as the pixels show over anything: the colour of a nearly transparent pixel hardly counts.
    const auto channel = [](runtime::Argb pixel, int shift) {
        const int alpha = static_cast<int>(pixel >> 24);
        const int value = static_cast<int>(pixel >> shift & 0xFF);
        // The added 127 rounds to nearest. A value of 200 at alpha 2 becomes (400 + 127) / 255 =
        // 2, so against 0 it counts as 2 and not as 200.
        return shift == 24 ? value : (value * alpha + 127) / 255;
    };
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                largest =
                    std::max(largest, std::abs(channel(first.pixel(x, y), shift) - channel(second.pixel(x, y), shift)));
    return largest;
}

int inkedPixels(const runtime::Surface& surface)
{
    int inked = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            inked += surface.pixel(x, y) >> 24 != 0;
    return inked;
}

} // namespace game::testing
