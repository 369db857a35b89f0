#include "bench/LateJoinBench.h"

#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Renderer.h"
#include "runtime/paint/Surface.h"
#include "support/LoopbackRoom.h"

#include <algorithm>
#include <chrono>

namespace tools {

namespace {

constexpr int SEGMENTS = 5000;
constexpr double SEGMENT_LENGTH = 8;
constexpr double PEN_SIZE = 8;
constexpr int RUNS = 5;
constexpr runtime::Rect CANVAS{20, 40, 600, 420};
constexpr double AREA_WIDTH = 640;
constexpr double AREA_HEIGHT = 480;

std::shared_ptr<runtime::Container> drawingArea()
{
    auto area = std::make_shared<runtime::Container>();
    for (const auto& [name, rect] :
         {std::pair{"canvasNineSliceBitmap", runtime::Rect{0, 0, AREA_WIDTH, AREA_HEIGHT}},
          std::pair{"canvasPlaceholder", CANVAS}, std::pair{"backgroundPlaceholder", CANVAS}}) {
        auto shape = std::make_shared<runtime::Shape>(runtime::Graphics().fill(
            runtime::Path::rectangle({0, 0, rect.width, rect.height}), runtime::Color{0xFFFFFF}));
        shape->setName(name);
        shape->setPosition(rect.topLeft());
        area->addChild(shape);
    }
    return area;
}

/// One stroke that runs to and fro across the canvas in rows, in canvas units.
std::vector<runtime::Point> serpentine()
{
    std::vector<runtime::Point> points{{10, 10}};
    double direction = 1;
    while (points.size() <= SEGMENTS) {
        runtime::Point next = points.back() + runtime::Point{direction * SEGMENT_LENGTH, 0};
        if (next.x < 10 || next.x > CANVAS.width - 10) {
            next = points.back() + runtime::Point{0, SEGMENT_LENGTH};
            direction = -direction;
        }
        points.push_back(next);
    }
    return points;
}

support::ValuesMessage inRoundJoin(const std::vector<runtime::Point>& points)
{
    using vantorix::toMessageValue;
    vantorix::MessageValues values{toMessageValue(60.0), toMessageValue(1), toMessageValue(2)};
    for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const auto from = points[segment];
        const auto to = points[segment + 1];
        for (const double value : {0.0, static_cast<double>(segment * 16), from.x / AREA_WIDTH, from.y / AREA_HEIGHT,
                                   to.x / AREA_WIDTH, to.y / AREA_HEIGHT, 0.0, PEN_SIZE})
            values.push_back(toMessageValue(value));
        values.push_back(toMessageValue(0));
    }
    return support::ValuesMessage("inroundjoin", std::move(values));
}

template <class Work>
double fastestSeconds(Work work)
{
    double fastest = 1e9;
    for (int run = 0; run < RUNS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

void benchSteadyStroke(const Report& report)
{
    const auto area = drawingArea();
    game::CanvasView view;
    view.initialize(area);
    view.setCurrentBrushSize(16);
    runtime::Renderer renderer;
    renderer.resize(static_cast<int>(AREA_WIDTH), static_cast<int>(AREA_HEIGHT));
    renderer.render(*area);
    // One frame of a stroke at a hand's pace: 20 units, drawn and repainted.
    view.moveTo(100, 100);
    view.lineTo(120, 100);
    view.commit();
    renderer.render(*area);
    const std::size_t pool = view.currentBrush()->poolSize();
    double repainted = 0;
    for (int frame = 2; frame <= 20; ++frame) {
        view.lineTo(100 + 20.0 * frame, 100);
        view.commit();
        for (const auto& rect : renderer.render(*area))
            repainted += rect.width * rect.height;
    }
    report("stroke_new_pieces", static_cast<double>(view.currentBrush()->poolSize() - pool));
    report("stroke_repainted_share", repainted / 19 / (AREA_WIDTH * AREA_HEIGHT));
}

} // namespace

void benchLateJoin(const Report& report)
{
    const auto points = serpentine();
    const auto message = inRoundJoin(points);

    const double lateJoin = fastestSeconds([&] {
        auto room = std::make_shared<support::LoopbackRoom>();
        auto view = std::make_shared<game::CanvasView>();
        auto controller = std::make_shared<game::CanvasController>();
        view->initialize(drawingArea());
        controller->setView(view);
        controller->initialize(room, nullptr);
        room->receive(message);
        controller->destroy();
    });

    const double lines = fastestSeconds([&] {
        runtime::Surface surface(static_cast<int>(CANVAS.width), static_cast<int>(CANVAS.height));
        runtime::Graphics line;
        for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
            line.clear();
            line.stroke(runtime::Path::line(points[segment], points[segment + 1]), {.width = PEN_SIZE});
            surface.draw(line);
        }
    });

    report("late_join_seconds", lateJoin);
    report("late_join_lines_seconds", lines);
    report("late_join_ratio", lateJoin / lines);
    benchSteadyStroke(report);
}

} // namespace tools
