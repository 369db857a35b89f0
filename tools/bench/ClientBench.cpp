/*
 * Times frames of a match scene, painted without a window, and sets them against one plain copy of
 * the same pixels. The scene is first brought to rest; then come the copy, frames with a moving
 * pen and a changing clock, and frames repainted in full. All share one scene and one renderer, so
 * the order matters: the resting figure has to be taken before anything is drawn.
 */
#include "bench/ClientBench.h"

#include "bench/MatchScene.h"
#include "runtime/paint/Renderer.h"
#include "runtime/paint/Surface.h"

#include <QImage>

#include <chrono>
#include <cmath>
#include <cstring>

namespace bench {

namespace {

using namespace runtime;

// Device pixels: at a scale of 2 the stage is laid out at 1024 by 768 units.
constexpr int WIDTH = 2048;
constexpr int HEIGHT = 1536;
constexpr double SCALE = 2;

/// The median time of so many runs, in milliseconds; the median, because other programs share the machine.
template <class Work>
double medianMilliseconds(int runs, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        work(run);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    // Puts only the middle value in its place. With an even count it is the upper of the two
    // middle ones: index 50 of 100.
    std::ranges::nth_element(times, times.begin() + runs / 2);
    return times[static_cast<std::size_t>(runs / 2)];
}

// Adds up areas, so a pixel covered by two rectangles counts twice.
double pixelsIn(const std::vector<Rect>& rects)
{
    double pixels = 0;
    for (const Rect& rect : rects)
        pixels += rect.width * rect.height;
    return pixels;
}

/// Where the pen is on a frame: a wave across the canvas, at the speed of a quick hand.
Point penAt(int frame)
{
    // The pen moves 12 units a frame and wraps after 640: frame 53 is at 40 + 636 = 676, frame 54
    // at 40 + 8 = 48.
    const double x = 40 + std::fmod(frame * 12.0, 640);
    return {x, 250 + 90 * std::sin(x / 40)};
}

} // namespace

std::vector<Figure> clientFigures(const std::string& shot)
{
    MatchScene scene;
    scene.stage->resize(WIDTH / SCALE, HEIGHT / SCALE);
    Renderer renderer(0xFFF8EC);
    renderer.resize(WIDTH, HEIGHT, SCALE);
    const auto frame = [&] {
        scene.stage->runFrame();
        Node::broadcast(Event::BEFORE_PAINT);
        return renderer.render(*scene.stage);
    };
    // Two frames use up the first painting, so the third shows what is repainted when nothing
    // changes.
    frame();
    frame();
    const double restingPixels = pixelsIn(frame());

    std::vector<std::uint32_t> copy(static_cast<std::size_t>(WIDTH) * HEIGHT);
    const double copying = medianMilliseconds(
        100, [&](int) { std::memcpy(copy.data(), renderer.image().constBits(), copy.size() * sizeof(std::uint32_t)); });

    const double drawing = medianMilliseconds(150, [&](int run) {
        const Point from = penAt(run);
        const Point to = penAt(run + 1);
        // The pen lifts where the wave starts again.
        if (to.x > from.x) {
            scene.canvas.moveTo(from.x, from.y);
            scene.canvas.lineTo(to.x, to.y);
            scene.canvas.commit();
        }
        // The text differs from one run to the next, so the clock has something new to show even
        // when the pen lifts.
        scene.clock->setText(std::to_string(90 - run % 90));
        frame();
    });

    const double full = medianMilliseconds(60, [&](int) {
        // Marks the whole picture for repainting, although the scene itself has not changed.
        renderer.invalidate();
        frame();
    });

    if (!shot.empty() && !renderer.snapshot()->image().save(QString::fromStdString(shot), "png"))
        throw std::runtime_error("Cannot write " + shot);
    return {{"copy_ms", copying},
            {"frame_drawing_ms", drawing},
            {"frame_full_ms", full},
            {"frame_drawing_ratio", drawing / copying},
            {"frame_full_ratio", full / copying},
            {"resting_repainted_pixels", restingPixels}};
}

} // namespace bench
