/*
 * Measures what it costs to show a long drawing to a player who joins late, and what a steady
 * stroke costs afterwards. One serpentine stroke is made into the message that a room would send,
 * and a canvas controller takes it in through a loopback room. The same segments drawn one by one
 * on a bare surface serve as the yardstick. The second part draws a short stroke frame by frame
 * and reports how many pieces it adds and how much it repaints. Figures go out through the
 * `Report` callback.
 */
#include "bench/LateJoinBench.h"

#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "runtime/display/Container.h"
#include "runtime/paint/Graphics.h"
#include "runtime/paint/Renderer.h"
#include "runtime/paint/Surface.h"
#include "support/DrawingScreen.h"
#include "support/LoopbackRoom.h"

#include <algorithm>
#include <chrono>

namespace tools {

namespace {

// Together a stroke 40,000 units long.
constexpr int SEGMENTS = 5000;
constexpr double SEGMENT_LENGTH = 8;
constexpr double PEN_SIZE = 8;
constexpr int RUNS = 5;
/// One stroke that runs to and fro across the canvas in rows, in canvas units.
std::vector<runtime::Point> serpentine(double width)
{
    std::vector<runtime::Point> points{{10, 10}};
    double direction = 1;
    // Runs until there are 5001 points, since 5000 segments need one point more.
    while (points.size() <= SEGMENTS) {
        runtime::Point next = points.back() + runtime::Point{direction * SEGMENT_LENGTH, 0};
        // Keeps 10 units free at both sides. With a width of 100 the pen goes from 10 to 90; 98
        // would pass the margin, so it steps down by 8 at x = 90 and then heads back to 82.
        if (next.x < 10 || next.x > width - 10) {
            next = points.back() + runtime::Point{0, SEGMENT_LENGTH};
            direction = -direction;
        }
        points.push_back(next);
    }
    return points;
}

// Three leading values, then nine for each segment, so 5000 segments make 45,003 values. Positions
// are sent as fractions of the area: x = 512 in a width of 1024 is 0.5.
support::ValuesMessage inRoundJoin(const std::vector<runtime::Point>& points, runtime::Point area)
{
    using vantorix::toMessageValue;
    vantorix::MessageValues values{toMessageValue(60.0), toMessageValue(1), toMessageValue(2)};
    for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const auto from = points[segment];
        const auto to = points[segment + 1];
        for (const double value : {0.0, static_cast<double>(segment * 16), from.x / area.x, from.y / area.y,
                                   to.x / area.x, to.y / area.y, 0.0, PEN_SIZE})
            values.push_back(toMessageValue(value));
        // Added apart from the list above because it goes out as a whole number, while the list
        // holds doubles.
        values.push_back(toMessageValue(0));
    }
    return support::ValuesMessage("inroundjoin", std::move(values));
}

// Other work on the machine can only make a run slower, so the smallest time is the least
// disturbed. The starting value is larger than any real run.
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

void benchSteadyStroke(const support::DrawingScreen& screen, const Report& report)
{
    const auto area = screen.drawingArea();
    game::CanvasView view;
    view.initialize(area);
    view.setCurrentBrushSize(16);
    const double areaPixels = view.width() * view.height();
    runtime::Renderer renderer;
    renderer.resize(static_cast<int>(view.width()), static_cast<int>(view.height()));
    // Paints the empty view first, so that this full painting does not count towards the stroke.
    renderer.render(*area->content());
    // One frame of a stroke at a hand's pace: 20 units, drawn and repainted.
    view.moveTo(100, 100);
    view.lineTo(120, 100);
    view.commit();
    renderer.render(*area->content());
    // Read after the first frame, so the difference reported below is only what the 19 later
    // frames add.
    const std::size_t pool = view.currentBrush()->poolSize();
    double repainted = 0;
    // Frames 2 to 20 carry the pen from x = 140 to 500, 20 units each. That is 19 frames, hence
    // the division by 19 below.
    for (int frame = 2; frame <= 20; ++frame) {
        view.lineTo(100 + 20.0 * frame, 100);
        view.commit();
        for (const auto& rect : renderer.render(*area->content()))
            repainted += rect.width * rect.height;
    }
    report("stroke_new_pieces", static_cast<double>(view.currentBrush()->poolSize() - pool));
    report("stroke_repainted_share", repainted / 19 / areaPixels);
}

} // namespace

void benchLateJoin(const Report& report)
{
    const support::DrawingScreen screen;
    // Serves only to learn the canvas and view sizes, and is destroyed before the timed runs put
    // views of their own on the same drawing area.
    game::CanvasView measured;
    measured.initialize(screen.drawingArea());
    const runtime::Rect canvas{0, 0, measured.canvas()->width(), measured.canvas()->height()};
    const auto points = serpentine(canvas.width);
    const auto message = inRoundJoin(points, {measured.width(), measured.height()});
    measured.destroy();

    // The time includes building the room, view and controller and taking the controller down, not
    // just handling the message.
    const double lateJoin = fastestSeconds([&] {
        auto room = std::make_shared<support::LoopbackRoom>();
        auto view = std::make_shared<game::CanvasView>();
        auto controller = std::make_shared<game::CanvasController>();
        view->initialize(screen.drawingArea());
        controller->setView(view);
        controller->initialize(room, nullptr);
        room->receive(message);
        controller->destroy();
    });

    const double lines = fastestSeconds([&] {
        runtime::Surface surface(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
        runtime::Graphics line;
        for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
            // Cleared each time so that a draw paints one segment and not all those before it.
            line.clear();
            line.stroke(runtime::Path::line(points[segment], points[segment + 1]), {.width = PEN_SIZE});
            surface.draw(line);
        }
    });

    report("late_join_seconds", lateJoin);
    report("late_join_lines_seconds", lines);
    // Both times come from the same run on the same machine, so the ratio depends less on its
    // speed than the seconds do.
    report("late_join_ratio", lateJoin / lines);
    benchSteadyStroke(screen, report);
}

} // namespace tools
