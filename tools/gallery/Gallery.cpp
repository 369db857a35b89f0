/*
 * Draws the states of a symbol side by side as a strip and gathers strips into a contact sheet. A
 * strip goes through its states twice: first to find one area that holds them all, then to draw
 * each in a cell of equal width. Both passes move the same clip instance, so show() has to come
 * right before each measuring or drawing. The contact sheet also works in two passes, because its
 * size is known only once every strip has its place.
 */
#include "gallery/Gallery.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Surface.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tools {
namespace {

using namespace runtime;

constexpr double GAP = 16;
constexpr double CAPTION = 22;
/// A long timeline shows this many frames, evenly apart, beside its labelled ones.
constexpr int SAMPLES = 6;

// Visits a clip before reading its children, so the walk goes on with the children as the visit
// leaves them. It descends through clips only, not through other containers.
void visitClips(Clip& clip, const std::function<void(Clip&)>& visit)
{
    visit(clip);
    for (const auto& child : clip.children())
        if (auto* inner = dynamic_cast<Clip*>(child.get()))
            visitClips(*inner, visit);
}

Graphics caption(const std::string& text, const Rect& box, Lettering::Align align = Lettering::Align::Center)
{
    return Graphics().write({text, {"Quicksand", 14, 700}, {0x2B2350}, box, align});
}

Argb opaque(Rgb color)
{
    return 0xFF000000 | color;
}

} // namespace

Gallery::Gallery(const Bundle& bundle, const Options& options) : m_bundle(bundle), m_options(options) {}

// Moves the clip through its frames to find the labels, and leaves each clip it searched on frame
// 1.
std::vector<std::string> Gallery::states(Clip& clip)
{
    std::vector<std::pair<int, std::string>> labelled;
    // Shared by all the clips searched, so two buttons that both have a label "over" give one
    // state, which show() then applies to both.
    std::set<std::string> seen;
    const auto collect = [&](Clip& inner) {
        for (int frame = 1; frame <= inner.totalFrames(); ++frame) {
            inner.gotoAndStop(frame);
            const auto label = inner.currentLabel();
            if (!label.empty() && inner.hasLabel(label) && seen.insert(label).second)
                labelled.emplace_back(frame, label);
        }
        inner.gotoAndStop(1);
    };
    // With one frame of its own, the states are those of the clips inside it, such as its buttons.
    int frames = clip.totalFrames();
    if (frames > 1)
        collect(clip);
    else
        visitClips(clip, [&](Clip& inner) {
            collect(inner);
            frames = std::max(frames, inner.totalFrames());
        });
    std::set<int> sampled;
    // Integer division spreads the samples from the first frame to the last: 21 frames give 1, 5,
    // 9, 13, 17 and 21. With 3 frames the results repeat, and the set keeps 1, 2 and 3. Labels
    // found only in inner clips are shown without samples.
    if (clip.totalFrames() > 1 || labelled.empty())
        for (int sample = 0; frames > 1 && sample < SAMPLES; ++sample)
            sampled.insert(1 + (frames - 1) * sample / (SAMPLES - 1));
    // A frame already listed under its label would otherwise appear a second time under its
    // number.
    for (const auto& entry : labelled)
        sampled.erase(entry.first);
    std::vector<std::pair<int, std::string>> shown = labelled;
    for (const int frame : sampled)
        shown.emplace_back(frame, std::to_string(frame));
    // Only frames of one timeline can be put in order. Labels from several inner clips keep the
    // order in which they were found.
    if (clip.totalFrames() > 1)
        std::ranges::stable_sort(shown, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> result;
    result.reserve(shown.size());
    for (const auto& entry : shown)
        result.push_back(entry.second);
    // A single frame without labels gives no entries above, yet a strip needs at least one state.
    return result.empty() ? std::vector<std::string>{"1"} : result;
}

// A state made of digits alone is taken as a frame number, anything else as a label. The state
// must not be empty, which strip() ensures by calling states() when the option is empty.
void Gallery::show(Clip& clip, const std::string& state)
{
    const bool number = std::ranges::all_of(state, [](char c) { return c >= '0' && c <= '9'; });
    visitClips(clip, [&](Clip& inner) {
        // A symbol with its own timeline is moved by itself, as states() took its states from that
        // timeline alone.
        if (clip.totalFrames() > 1 && &inner != &clip)
            return;
        if (number)
            inner.gotoAndStop(std::stoi(state));
        else if (inner.hasLabel(state))
            inner.gotoAndStop(state);
    });
}

std::shared_ptr<Surface> Gallery::strip(const std::string& symbol) const
{
    return strip(symbol, m_options.scale, false);
}

std::shared_ptr<Surface> Gallery::strip(const std::string& symbol, int scale, bool named) const
{
    const auto clip = m_bundle.instantiate(symbol);
    const auto shown = m_options.state.empty() ? states(*clip) : std::vector{m_options.state};
    // One area for all states keeps them aligned, so a part that moves between states is seen to
    // move in the strip.
    Rect area;
    for (const auto& state : shown) {
        show(*clip, state);
        area = area.isEmpty() ? clip->bounds() : area.united(clip->bounds());
    }
    const double top = named ? CAPTION : 0;
    const double cell = std::max(area.width, 80.0);
    // There is a gap before the first cell and after each one: three cells of 100 need 16 + 3 *
    // 116 = 364.
    const double width = GAP + static_cast<double>(shown.size()) * (cell + GAP);
    const double height = top + GAP + area.height + CAPTION + GAP;
    auto picture = std::make_shared<Surface>(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)),
                                             opaque(m_options.background), scale);
    if (named)
        picture->draw(caption(symbol, {GAP, 4, width - 2 * GAP, CAPTION}, Lettering::Align::Left));
    double left = GAP;
    for (const auto& state : shown) {
        show(*clip, state);
        // Subtracting area.x and area.y brings the area's corner, which may be negative, to the
        // cell. With left 16, a cell of 80 and an area from -20 to 20, the shift is 56, so the
        // drawing spans 36 to 76, centred between 16 and 96.
        const Matrix place = Matrix().translated(left + (cell - area.width) / 2 - area.x, top + GAP - area.y);
        picture->draw(*clip, place);
        picture->draw(caption(state, {left, top + GAP + area.height + 2, cell, CAPTION}));
        left += cell + GAP;
    }
    return picture;
}

std::shared_ptr<Surface> Gallery::contactSheet(const std::vector<std::string>& symbols) const
{
    // Strips go down in columns, so that many symbols still fit within the largest picture there can be.
    struct Placed {
        std::shared_ptr<Surface> strip;
        Point at;
    };
    std::vector<Placed> placed;
    Point next;
    double columnWidth = 0;
    Point size;
    for (const auto& symbol : symbols) {
        auto made = strip(symbol, 1, true);
        // The test for next.y keeps a strip that is too tall by itself from leaving an empty
        // column before it.
        if (next.y > 0 && next.y + made->height() > Surface::MAX_SIDE)
            next = {next.x + columnWidth, 0}, columnWidth = 0;
        columnWidth = std::max(columnWidth, static_cast<double>(made->width()));
        size = {std::max(size.x, next.x + made->width()), std::max(size.y, next.y + made->height())};
        placed.push_back({std::move(made), next});
        // The strip has been moved into placed, so its height must be read from there.
        next.y += placed.back().strip->height();
    }
    auto sheet =
        std::make_shared<Surface>(static_cast<int>(size.x), static_cast<int>(size.y), opaque(m_options.background));
    for (const auto& [made, at] : placed)
        sheet->draw(*made, Matrix().translated(at.x, at.y));
    return sheet;
}

} // namespace tools
