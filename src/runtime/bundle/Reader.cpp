/*
 * Reads bundle documents into the library: the themes of all documents first, then the symbols,
 * and last a check of the links between them. Each child of a symbol becomes a part with its
 * resting place, a track of keys and stays, and a `Make` closure that its tag selects. Attributes
 * are read and checked while the document is at hand, but nodes come into being only when the
 * library runs the closures. Pictures and links to other symbols are therefore resolved late, and
 * the closures keep their own copies of what they need.
 */
#include "runtime/bundle/Reader.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/bundle/Element.h"
#include "runtime/bundle/Kit.h"
#include "runtime/core/Installation.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Surface.h"
#include "runtime/text/TextField.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

namespace runtime {
namespace {

using Make = Reader::Make;

/// Fills and outlines a path as the element asks; at least one of the two. A fill may fade into another colour from
/// the top of the path to its bottom.
Graphics painted(Element& element, const Path& path)
{
    const auto fill = element.optionalColor("fill");
    const auto fade = element.optionalColor("fade");
    const auto stroke = element.optionalColor("stroke");
    const double opacity = element.number("opacity", 1);
    // The default is worked out even for a path with no stroke, so the theme's "outline" measure
    // is looked up either way.
    const double line = element.number("line", element.theme().measure("outline"));
    if (!fill && !stroke)
        element.fail(fmt::format("<{}> needs a fill or a stroke", element.tag()));
    Graphics graphics;
    // The fade runs straight down the left edge of the path's bounds, and both of its ends take
    // the same opacity. Without a fill, a fade draws nothing.
    const Rect area = path.bounds();
    if (fill && fade)
        graphics.fill(path, Gradient{.from = area.topLeft(),
                                     .to = {area.x, area.bottom()},
                                     .stops = {{0, {*fill, opacity}}, {1, {*fade, opacity}}}});
    else if (fill)
        graphics.fill(path, Color{*fill, opacity});
    if (stroke)
        graphics.stroke(path, {.width = line, .color = {*stroke, opacity}});
    return graphics;
}

// The drawing is made once, at reading; each run of the closure only wraps it in a new Shape.
Make shape(Graphics graphics)
{
    return [graphics = std::move(graphics)](const Library&) { return std::make_shared<Shape>(graphics); };
}

Rect box(Element& element)
{
    return {0, 0, element.requiredNumber("w"), element.requiredNumber("h")};
}

Make rectangle(Element& element, Definition&)
{
    const Rect rect = box(element);
    return shape(painted(element, Path::rectangle(rect, element.number("r", 0))));
}

Make ellipse(Element& element, Definition&)
{
    return shape(painted(element, Path::ellipse(box(element))));
}

Make path(Element& element, Definition&)
{
    const auto data = element.requiredText("d");
    try {
        return shape(painted(element, Path::parse(data)));
    } catch (const std::invalid_argument& error) {
        element.fail(fmt::format(R"("d" of <path>: {})", error.what()));
    }
}

Make text(Element& element, Definition&)
{
    // The named style gives the defaults, and size, colour and alignment can each be overridden by
    // an attribute.
    auto style = element.style("style", "body");
    style.font.size = element.number("size", style.font.size);
    // The style's colour is written out as an attribute would be, padded to six digits, so that it
    // can serve as the default: 0x00FF10 becomes "#00FF10".
    style.color = element.color("color", fmt::format("#{:06X}", style.color));
    // The index of the word is cast to the enumerator, so the list must keep the order of
    // `Lettering::Align`.
    style.align = static_cast<Lettering::Align>(
        element.choice("align", {"left", "center", "right"}, static_cast<std::size_t>(style.align)));
    const Rect rect = box(element);
    const auto words = element.text("text");
    const bool wrapped = element.flag("multiline");
    // Text with a name or with several lines becomes a TextField, whose text can change later; the
    // rest is drawn once as a fixed shape. The outline is read for the fixed kind alone.
    if (element.has("name") || wrapped)
        return [=](const Library&) {
            auto field = std::make_shared<TextField>();
            field->setDefaultTextFormat({style.font, style.color, style.align});
            field->setFlow(wrapped ? TextFlow::Wrapped : TextFlow::SingleLine);
            field->setWidth(rect.width);
            field->setHeight(rect.height);
            field->setText(words);
            return field;
        };
    const auto outline = element.optionalColor("outline");
    const double line = element.number("line", element.theme().measure("outline"));
    // The outline is stroked at twice `line`, so a line of 2 gives a width of 4; without an
    // outline the width is 0.
    return shape(
        Graphics().write({words,
                          style.font,
                          {style.color},
                          rect,
                          style.align,
                          outline ? LineStyle{.width = line * 2, .color = {*outline}} : LineStyle{.width = 0}}));
}

Make icon(Element& element, Definition&)
{
    // An icon is a character of the theme's icon font, written as text into a square box whose
    // side is the font size.
    const auto& glyph = element.theme().icon(element.requiredText("glyph"));
    const double size = element.number("size", 24);
    const Rgb color = element.color("color", "ink");
    return shape(Graphics().write({glyph, {element.theme().iconFamily(), size}, {color}, {0, 0, size, size}}));
}

Make bitmap(Element& element, Definition&)
{
    const auto source = element.requiredText("src");
    // Two dots in a row are refused wherever they stand, so a file name such as "a..b.png" fails
    // as well.
    if (source.starts_with('/') || source.find("..") != std::string::npos)
        element.fail(fmt::format(R"("{}" is not a path inside the share folder)", source));
    // The picture is read when the symbol is first made, not when the bundle is: the build bakes some pictures from
    // documents that read the shipped bundles, and those may show the very pictures being baked.
    struct Picture {
        std::string path;
        std::string fault;
        std::shared_ptr<Surface> surface;
    };
    // Shared by the closure and its copies, so that the picture is decoded once and all its
    // bitmaps use one surface. The start of the error message is put together now, while the
    // element can still tell its file and line.
    auto picture = std::make_shared<Picture>(
        Picture{installedPath(source), fmt::format(R"({}:{}: symbol "{}": picture "{}": )", element.file(),
                                                   element.line(), element.symbol(), source)});
    return [picture = std::move(picture)](const Library&) {
        if (!picture->surface) {
            std::ifstream file(picture->path, std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            // This tests the opening of the file: streaming from its buffer sets no flag on
            // `file`. An empty file passes and goes on to `decode`.
            if (!file)
                throw BundleError(picture->fault + "it cannot be read");
            try {
                // The byte limit is 64 * 1,048,576 = 67,108,864. When decoding throws, `surface`
                // stays null, so the next bitmap tries again.
                picture->surface = Surface::decode(bytes.str(), {.bytes = 64 << 20, .side = Surface::MAX_SIDE});
            } catch (const std::runtime_error& error) {
                throw BundleError(picture->fault + error.what());
            }
        }
        return std::make_shared<Bitmap>(picture->surface);
    };
}

Make use(Element& element, Definition& owner)
{
    auto symbol = element.requiredText("symbol");
    // Noted with its line so that `Library::finish` can report a missing symbol or a loop at the
    // right place.
    owner.uses.emplace_back(symbol, element.line());
    return [symbol = std::move(symbol)](const Library& library) -> std::shared_ptr<Node> {
        // The result of `find` is used without a test, which relies on `Library::finish` having
        // accepted the name. Looking it up this late lets a symbol use one that is read after it.
        return library.instantiate(*library.find(symbol));
    };
}

Make group(Element& element, Definition& owner)
{
    // A group is a nameless definition with a timeline of its own, so its frames count from 1
    // apart from the owner's. It never enters the library and is kept alive by the closure alone.
    auto inner = std::make_shared<Definition>(Definition{.file = element.file(), .line = element.line()});
    inner->timeline = std::make_shared<Timeline>();
    Reader::readBody(element, *inner);
    // The library checks only the definitions it holds, so the uses inside a group must be handed
    // up to the symbol around it, or a missing name or a loop would go unseen.
    owner.uses.insert(owner.uses.end(), inner->uses.begin(), inner->uses.end());
    return [inner](const Library& library) -> std::shared_ptr<Node> { return library.instantiate(*inner); };
}

Make guide(Element& element, Definition&)
{
    const Rect rect = box(element);
    return [rect](const Library&) -> std::shared_ptr<Node> {
        auto frame = std::make_shared<Clip>();
        frame->setName("guide_window");
        frame->addChild(std::make_shared<Shape>(Graphics().fill(Path::rectangle(rect), Color{0xFF00FF, 0.2})));
        return frame;
    };
}

/// More marks than this make a picture that is slow to paint and no finer.
constexpr int MAX_SCATTERED = 20'000;

/// Grain and bristles: marks strewn at random, the same on every machine for one seed.
Make scatter(Element& element, Definition&)
{
    const Rect area = box(element);
    const int count = element.whole("count", std::nullopt, MAX_SCATTERED);
    const double size = element.number("size", 2);
    const double length = element.number("length", 0);
    // Angles are written in degrees and turned into radians here.
    const double angle = element.number("angle", 0) * std::numbers::pi / 180;
    const double turn = element.number("turn", 0) * std::numbers::pi / 180;
    const bool round = element.choice("within", {"rect", "ellipse"}, 1) == 1;
    const Rgb color = element.color("fill", "ink");
    const double opacity = element.number("opacity", 1);
    std::mt19937 random(static_cast<std::uint32_t>(element.number("seed", 1)));
    // The standard fixes the numbers that mt19937 gives for a seed, but not those of its
    // distributions, which differ between libraries. Dividing by 2^32 by hand gives the same
    // values from 0 up to, but not including, 1 everywhere.
    const auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    Graphics graphics;
    // Only accepted marks count, so `count` is reached in an ellipse too. About 79 of 100 tries
    // fall inside one, so 1,000 marks take some 1,270 tries.
    for (int placed = 0; placed < count;) {
        // Each try draws four numbers in a fixed order: across, down, shade, tilt. Changing that
        // order, or testing the ellipse before all four are drawn, would change the picture that a
        // seed gives.
        const Point at{area.width * uniform(), area.height * uniform()};
        // The shade lies between 0.4 and 1 times the opacity: an opacity of 0.5 gives marks from
        // 0.2 to 0.5.
        const double shade = opacity * (0.4 + 0.6 * uniform());
        // The tilt strays up to `turn` to either side, so an angle of 90 with a turn of 10 gives
        // 80 to 100 degrees.
        const double tilt = angle + turn * (uniform() * 2 - 1);
        // The place measured from the centre in half widths and half heights, which makes the
        // ellipse a circle of radius 1.
        const Point half{(at.x - area.width / 2) / (area.width / 2), (at.y - area.height / 2) / (area.height / 2)};
        if (round && half.x * half.x + half.y * half.y > 1)
            continue;
        ++placed;
        // With a length, the mark is a line centred on its place and `size` thick; without one, it
        // is a dot `size` across.
        if (length > 0) {
            const Point along{std::cos(tilt) * length / 2, std::sin(tilt) * length / 2};
            graphics.stroke(Path::line({at.x - along.x, at.y - along.y}, {at.x + along.x, at.y + along.y}),
                            {.width = size, .color = {color, shade}});
        } else {
            graphics.fill(Path::ellipse({at.x - size / 2, at.y - size / 2, size, size}), Color{color, shade});
        }
    }
    return shape(std::move(graphics));
}

using Builder = Make (*)(Element&, Definition&);

const std::map<std::string_view, Builder>& plainBuilders()
{
    // `readPart` looks here before it asks the kit, so a tag in this table hides a kit piece of
    // the same name.
    static const std::map<std::string_view, Builder> builders{
        {"rect", rectangle}, {"ellipse", ellipse}, {"path", path},   {"text", text},   {"icon", icon},
        {"bitmap", bitmap},  {"use", use},         {"group", group}, {"guide", guide}, {"scatter", scatter}};
    return builders;
}

/// "1-3 5" is frames 1 to 3 and frame 5.
std::vector<std::pair<int, int>> stays(Element& element)
{
    std::vector<std::pair<int, int>> result;
    std::istringstream written(element.text("frames"));
    for (std::string stay; written >> stay;) {
        const auto dash = stay.find('-');
        // Gives 0 unless all of the text is one number, and frames start at 1, so the test below
        // turns down every malformed part. "1-2-3" splits into 1 and "2-3"; the latter gives 0,
        // which is less than 1, and fails.
        const auto whole = [](std::string_view digits) {
            int value = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
        };
        const int first = whole(std::string_view(stay).substr(0, dash));
        // A lone frame is a range of one: "5" becomes 5 to 5.
        const int last = dash == std::string::npos ? first : whole(std::string_view(stay).substr(dash + 1));
        if (first < 1 || last < first)
            element.fail(fmt::format(R"("frames" of <{}> holds "{}", which is no frame or range of frames)",
                                     element.tag(), stay));
        result.emplace_back(first, last);
    }
    return result;
}

void readKey(Element& key, Timeline::Track& track)
{
    using Property = Timeline::Property;
    const int frame = key.whole("frame");
    // The index is cast to the enumerator, so the words must keep the order of `Easing`.
    const auto easing =
        static_cast<Easing>(key.choice("ease", {"linear", "hold", "in", "out", "inOut", "back", "bounce"}, 0));
    const auto set = [&](Property property, double value) {
        auto& keys = track.keys[property];
        // Keys may be written in any order and are kept sorted by frame: with keys on 1 and 9, one
        // on 5 goes between them. `lastFrame` relies on this order, and it puts a second key for
        // the same frame right at the place found.
        const auto at = std::ranges::lower_bound(keys, frame, {}, &Timeline::Key::frame);
        if (at != keys.end() && at->frame == frame)
            key.fail(fmt::format("two keys on frame {}", frame));
        keys.insert(at, {frame, value, easing});
    };
    // A scale is stored as one key for each axis, so a key that has both "scale" and "scaleX"
    // fails as two keys on one frame.
    if (key.has("scale"))
        for (const auto property : {Property::ScaleX, Property::ScaleY})
            set(property, key.number("scale", 1));
    const std::pair<const char*, Property> properties[]{{"x", Property::X},
                                                        {"y", Property::Y},
                                                        {"scaleX", Property::ScaleX},
                                                        {"scaleY", Property::ScaleY},
                                                        {"rotation", Property::Rotation},
                                                        {"alpha", Property::Alpha}};
    for (const auto& [attribute, property] : properties)
        if (key.has(attribute))
            set(property, key.number(attribute, 0));
    key.finish();
}

int lastFrame(const Timeline::Track& track)
{
    // A track without stays or keys still needs frame 1. With stays of "1-3 5" and a last key on
    // 12, the result is 12.
    int last = 1;
    for (const auto& stay : track.stays)
        last = std::max(last, stay.second);
    // `readKey` creates a list only to put a key in it, so no list is empty here, and the last key
    // has the highest frame.
    for (const auto& [property, keys] : track.keys)
        last = std::max(last, keys.back().frame);
    return last;
}

[[noreturn]] void failToParse(const Document& document, const pugi::xml_parse_result& result)
{
    // The symbol that the fault lies in is the last one opened before it.
    const auto before = document.text.substr(0, static_cast<std::size_t>(result.offset));
    // The tree is of no use after a failed parse, so the name is searched for in the raw text. If
    // the fault comes before any symbol, the name stays empty.
    const auto opened = before.rfind("<symbol");
    std::string symbol;
    // The 6 is the length of `name="`. When the fault lies before the closing quote, the name runs
    // on to the fault, since `substr` cuts an overlong count to what is there.
    if (const auto name = before.find("name=\"", opened); opened != std::string_view::npos && name != before.npos)
        symbol = before.substr(name + 6, before.find('"', name + 6) - name - 6);
    throw BundleError(fmt::format(R"({}:{}: symbol "{}": {})", document.file, document.lineAt(result.offset), symbol,
                                  result.description()));
}

} // namespace

void Reader::read(const std::vector<Bundle::Source>& sources)
{
    // Both lists follow the order of `sources` and last through both passes, since the second pass
    // walks the trees that the first one parsed.
    std::vector<std::unique_ptr<Document>> documents;
    std::vector<pugi::xml_document> trees(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const auto& document =
            *documents.emplace_back(std::make_unique<Document>(sources[index].file, sources[index].text));
        const auto result = trees[index].load_buffer(document.text.data(), document.text.size());
        if (!result)
            failToParse(document, result);
        Element root(document, m_library.theme(), {}, trees[index].document_element());
        if (root.tag() != "bundle")
            root.fail(fmt::format("the document is a <{}>, not a <bundle>", root.tag()));
        // Themes come first because reading a symbol looks up colours, measures and icons at once.
        // A symbol can thus use a theme that stands below it or in a later document.
        for (const auto node : root.node().children("theme")) {
            auto theme = root.child(node);
            readTheme(theme);
        }
    }
    for (std::size_t index = 0; index < sources.size(); ++index) {
        Element root(*documents[index], m_library.theme(), {}, trees[index].document_element());
        for (const auto node : root.node().children()) {
            if (node.type() != pugi::node_element)
                continue;
            auto element = root.child(node);
            if (element.tag() == "symbol")
                readSymbol(element);
            else if (element.tag() != "theme")
                element.fail(fmt::format("a bundle holds <theme> and <symbol>, not <{}>", element.tag()));
        }
    }
    // Only now are all names known, so symbols may use each other in any order and across
    // documents.
    m_library.finish();
}

void Reader::readTheme(Element& theme)
{
    for (const auto node : theme.node().children()) {
        if (node.type() != pugi::node_element)
            continue;
        auto entry = theme.child(node);
        const auto name = entry.requiredText("name");
        auto& target = m_library.theme();
        if (entry.tag() == "color") {
            target.setColor(name, entry.color("value", {}));
        } else if (entry.tag() == "style") {
            // The style stores the colour's value as found at this moment, so setting "ink" again
            // later does not change a style already read.
            target.setStyle(
                name, {.font = {entry.requiredText("font"), entry.requiredNumber("size"),
                                static_cast<int>(entry.number("weight", 400))},
                       .color = entry.color("color", "ink"),
                       .align = static_cast<Lettering::Align>(entry.choice("align", {"left", "center", "right"}, 0))});
        } else if (entry.tag() == "measure") {
            target.setMeasure(name, entry.requiredNumber("value"));
        } else if (entry.tag() == "icon") {
            const auto code = entry.requiredText("code");
            std::uint32_t character = 0;
            // The digits stand alone, without a prefix: "41" is the letter A, while "0x41" stops
            // at the x and is refused. Zero and anything beyond the last Unicode code point are
            // refused too.
            const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), character, 16);
            if (error != std::errc() || end != code.data() + code.size() || character == 0 || character > 0x10FFFF)
                entry.fail(fmt::format(R"("{}" is not a character code in hexadecimal)", code));
            target.setIcon(name, toUtf8(std::u32string(1, static_cast<char32_t>(character))));
        } else {
            entry.fail(fmt::format("a theme holds <color>, <style>, <measure> and <icon>, not <{}>", entry.tag()));
        }
        entry.finish();
    }
    theme.finish();
}

void Reader::readSymbol(Element& opened)
{
    auto symbol = opened.opening(opened.node().attribute("name").value());
    Definition definition{.name = symbol.requiredText("name"), .file = symbol.file(), .line = symbol.line()};
    if (definition.name.empty())
        symbol.fail("a symbol needs a name");
    definition.timeline = std::make_shared<Timeline>();
    // This is a minimum: `readBody` raises the count when a key, a stay or a <frame> lies further
    // on.
    definition.timeline->frameCount = symbol.whole("frames", 1);
    definition.springs = symbol.choice("intro", {"none", "spring"}, 0) == 1;
    if (symbol.has("grid")) {
        const auto grid = symbol.numbers("grid", 4);
        definition.sliceGrid = Rect{grid[0], grid[1], grid[2], grid[3]};
    }
    // Either attribute calls for the other, so a size is complete or absent.
    if (symbol.has("w") || symbol.has("h"))
        definition.size = Point{symbol.requiredNumber("w"), symbol.requiredNumber("h")};
    readBody(symbol, definition);
    // Tested after the body, because a key on frame 5 makes five frames even when "frames" says 1.
    // The spring sets the frame count, the stops and the keys for position and scale itself, which
    // leaves no room for authored frames.
    if (definition.springs && definition.timeline->frameCount > 1)
        symbol.fail("a symbol that springs in has one frame of its own");
    symbol.finish();
    m_library.add(std::move(definition));
}

// Serves symbols and groups alike; the caller must have given the definition its timeline. Parts
// and tracks are added in pairs, so that the part and the track at one index belong together,
// which `Library::addSpring` relies on.
void Reader::readBody(Element& element, Definition& definition)
{
    auto& timeline = *definition.timeline;
    int frames = 1;
    for (const auto node : element.node().children()) {
        auto child = element.child(node);
        // Stray text is not an element, so this test has to come before the one that skips all
        // other nodes.
        if (node.type() == pugi::node_pcdata)
            child.fail("text belongs in the attribute \"text\"");
        // The keys directly inside a group move the group as a whole and belong to the track that
        // `readPart` fills, not to this timeline.
        if (node.type() != pugi::node_element || child.tag() == "key")
            continue;
        if (child.tag() == "frame") {
            const int frame = child.whole("n");
            // An empty label is not recorded. A label names one frame, but a frame can have
            // several, each given by its own <frame>.
            if (const auto label = child.text("label"); !label.empty() && !timeline.labels.emplace(label, frame).second)
                child.fail(fmt::format(R"(two frames are labelled "{}")", label));
            if (child.flag("stop"))
                timeline.stops.insert(frame);
            child.finish();
            frames = std::max(frames, frame);
            continue;
        }
        Timeline::Track track;
        definition.parts.push_back(readPart(child, definition, track));
        frames = std::max(frames, lastFrame(track));
        timeline.tracks.push_back(std::move(track));
    }
    // The larger one wins: 10 declared frames with a last key on 4 stay 10, while a key on 12
    // makes them 12.
    timeline.frameCount = std::max(timeline.frameCount, frames);
}

// Reads what all parts have in common, then lets the tag's builder read the rest. The builder gets
// `owner` only to note the symbols used; the caller adds the part and its track.
Part Reader::readPart(Element& element, Definition& owner, Timeline::Track& track)
{
    Part part;
    part.name = element.text("name");
    part.position = {element.number("x", 0), element.number("y", 0)};
    // The common scale is the default for each axis: a "scale" of 2 with a "scaleX" of 3 gives 3
    // across and 2 down.
    const double scale = element.number("scale", 1);
    part.scale = {element.number("scaleX", scale), element.number("scaleY", scale)};
    part.rotation = element.number("rotation", 0);
    part.alpha = element.number("alpha", 1);
    part.visible = element.flag("visible", true);
    track.stays = stays(element);
    const auto& builders = plainBuilders();
    // The theme knows nothing of files and lines, so what it throws is caught here and reported
    // against the element that asked.
    try {
        if (const auto found = builders.find(element.tag()); found != builders.end())
            part.make = found->second(element, owner);
        else if (auto made = Kit::build(element))
            part.make = std::move(*made);
        else
            element.fail(fmt::format("<{}> is neither a piece of the kit nor a shape, text, bitmap, group or symbol",
                                     element.tag()));
    } catch (const std::invalid_argument& error) {
        // What the theme lacks.
        element.fail(fmt::format("<{}>: {}", element.tag(), error.what()));
    }
    // These keys go into the owner's track for this part, also for a group, whose own body skipped
    // them.
    for (const auto node : element.node().children("key")) {
        auto key = element.child(node);
        readKey(key, track);
    }
    // A scroll may hold what it scrolls, as a group holds its parts.
    if (element.tag() != "group" && element.tag() != "scroll")
        for (const auto node : element.node().children())
            if (node.type() == pugi::node_element && node.name() != std::string_view("key"))
                element.child(node).fail(fmt::format("<{}> holds nothing but <key>", element.tag()));
    element.finish();
    return part;
}

} // namespace runtime
