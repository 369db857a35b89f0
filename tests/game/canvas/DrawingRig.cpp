#include "DrawingRig.h"

#include "game/gameplay/display/DrawingArt.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Surface.h"

#include <gtest/gtest.h>

namespace game::testing {

namespace {

std::shared_ptr<runtime::Node> block(std::string name, const runtime::Rect& rect)
{
    auto shape = std::make_shared<runtime::Shape>(
        runtime::Graphics().fill(runtime::Path::rectangle({0, 0, rect.width, rect.height}), runtime::Color{0xFFF8EC}));
    shape->setName(std::move(name));
    shape->setPosition(rect.topLeft());
    return shape;
}

std::shared_ptr<runtime::Container> drawingArea()
{
    auto area = std::make_shared<runtime::Container>();
    area->addChild(block("canvasNineSliceBitmap", {0, 0, 640, 480}));
    area->addChild(block("canvasPlaceholder", {20, 40, 600, 420}));
    area->addChild(block("backgroundPlaceholder", {20, 40, 600, 420}));
    return area;
}

} // namespace

Device::Device(CanvasView::Layers layers) : area(drawingArea())
{
    view->setLayers(std::move(layers));
    view->initialize(area);
    controller->setView(view);
    controller->initialize(room, DrawingArt::asset(), "Wild Safari");
}

Device::~Device()
{
    controller->destroy();
}

DrawingRig::DrawingRig()
{
    runtime::Scheduler::instance().reset();
    m_stage->resize(1024, 768);
    m_drawer = std::make_unique<Device>(CanvasView::Layers{m_stage, m_cursorLayer, m_overlayLayer});
    m_drawer->area->setPosition(AREA_POSITION);
    m_stage->addChild(m_drawer->area);
    m_stage->addChild(m_cursorLayer);
    m_stage->addChild(m_overlayLayer);
    m_guesser = std::make_unique<Device>();
    m_drawer->room->receive("draw");
    m_drawer->room->receive("start");
    m_guesser->room->receive("turn");
    m_guesser->room->receive("start");
    m_record = {vantorix::toMessageValue(60.0), vantorix::toMessageValue(1), vantorix::toMessageValue(7)};
}

void DrawingRig::stroke(const std::vector<runtime::Point>& points)
{
    m_stage->pointerPress(global(points.front()));
    relay();
    for (std::size_t index = 1; index < points.size(); ++index) {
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
    m_stage->runFrame();
    relay();
    m_guesser->controller->onFrame(FRAME_MS / 1000.0);
}

void DrawingRig::relay()
{
    using vantorix::toMessageValue;
    for (const auto& message : std::exchange(m_drawer->room->sent, {})) {
        m_guesser->room->receive(message);
        const auto& values = message.values();
        if (message.type() == "lineDraw") {
            m_record.push_back(toMessageValue(CanvasController::LINE_TYPE));
            m_record.insert(m_record.end(), values.begin(), values.begin() + 5);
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
    return m_drawer->view->canvas()->clip()->localToGlobal(canvasPoint);
}

int largestDifference(const runtime::Surface& first, const runtime::Surface& second)
{
    EXPECT_EQ(first.width(), second.width());
    EXPECT_EQ(first.height(), second.height());
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](runtime::Argb pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
                largest = std::max(largest, std::abs(channel(first.pixel(x, y)) - channel(second.pixel(x, y))));
            }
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
