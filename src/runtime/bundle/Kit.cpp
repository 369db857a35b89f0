#include "runtime/bundle/Kit.h"

#include "runtime/bundle/Element.h"
#include "runtime/bundle/Reader.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PictureTile.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timeline.h"
#include "runtime/paint/Native.h"
#include "runtime/text/TextField.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

using Make = Reader::Make;
using Property = Timeline::Property;

constexpr int PROGRESS_FRAMES = 101;

/// A clip inside a symbol, put together piece by piece.
class Inner {
public:
    explicit Inner(const Element& element)
        : m_definition(std::make_shared<Definition>(Definition{.file = element.file(), .line = element.line()}))
    {
        m_definition->timeline = std::make_shared<Timeline>();
    }

    /// Adds a child that is there on the given frames, or on all of them.
    Timeline::Track& add(Make make, Point at = {}, std::string name = {}, std::vector<std::pair<int, int>> stays = {})
    {
        m_definition->parts.push_back({.make = std::move(make), .name = std::move(name), .position = at});
        auto& track = m_definition->timeline->tracks.emplace_back();
        track.stays = std::move(stays);
        return track;
    }

    /// Gives the frames these labels, in order from frame 1, and stops on each.
    void label(std::initializer_list<std::string_view> labels)
    {
        int frame = 0;
        for (const auto label : labels)
            m_definition->timeline->labels.emplace(std::string(label), ++frame);
        stopEverywhere(frame);
    }

    void stopEverywhere(int frames)
    {
        m_definition->timeline->frameCount = frames;
        for (int frame = 1; frame <= frames; ++frame)
            m_definition->timeline->stops.insert(frame);
    }

    void setSliceGrid(const Rect& grid) { m_definition->sliceGrid = grid; }
    /// The element's own children, as a group has them, beneath what the piece adds after them.
    void readChildren(Element& element) { Reader::readBody(element, *m_definition); }
    Part& lastPart() { return m_definition->parts.back(); }

    Make done() const
    {
        return [definition = m_definition](const Library& library) -> std::shared_ptr<Node> {
            return library.instantiate(*definition);
        };
    }

private:
    std::shared_ptr<Definition> m_definition;
};

Make art(Graphics graphics)
{
    return [graphics = std::move(graphics)](const Library&) { return std::make_shared<Shape>(graphics); };
}

/// A text field named "text"; its place is that of its part.
Make field(const Theme::TextStyle& style, Point size, std::string text, bool editable = false,
           TextFlow flow = TextFlow::SingleLine)
{
    return [=](const Library&) {
        auto made = std::make_shared<TextField>();
        made->setName("text");
        made->setDefaultTextFormat({style.font, style.color, style.align});
        made->setFlow(flow);
        made->setWidth(size.x);
        made->setHeight(size.y);
        made->setEditable(editable);
        made->setText(text);
        return made;
    };
}

/// Keys that hold one value on each frame.
void holdOnEachFrame(Timeline::Track& track, Property property, const std::vector<double>& values)
{
    auto& keys = track.keys[property];
    for (std::size_t index = 0; index < values.size(); ++index)
        keys.push_back({static_cast<int>(index) + 1, values[index], Easing::Hold});
}

/// A rounded box whose outline lies inside the rectangle.
Graphics& outlined(Graphics& graphics, const Rect& rect, double radius, Rgb fill, double line, Rgb ink)
{
    const Path path = Path::rectangle(rect.grown(-line / 2), std::max(radius - line / 2, 0.0));
    graphics.fill(path, Color{fill});
    if (line > 0)
        graphics.stroke(path, {.width = line, .color = {ink}});
    return graphics;
}

/// A guess at how wide a line of text is, for laying out what stands beside it: measuring needs the fonts loaded.
double roughWidth(std::string_view text, const Font& font)
{
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return static_cast<double>(characters) * font.size * 0.52;
}

/// How wide a line of text is drawn, for centring what stands beside it; a guess where no fonts can be read.
double lineWidth(std::string_view text, const Font& font)
{
    if (!QGuiApplication::instance())
        return roughWidth(text, font);
    return QFontMetricsF(native::toQt(font)).horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

/// The theme's measures that nearly every piece draws with.
struct Measures {
    double line;
    double shadow;
    double depth;
    Rgb ink;

    explicit Measures(const Theme& theme)
        : line(theme.measure("outline")),
          shadow(theme.measure("shadow")),
          depth(theme.measure("depth")),
          ink(theme.color("ink"))
    {
    }
};

/// Adds the band that carries a title, tilted about its centre, within the given rectangle. Its text is a field that
/// code may change when it has a name, and part of the art otherwise.
void addRibbon(Inner& into, const Element& element, const Rect& band, Rgb tone, const std::string& title,
               bool changeable)
{
    const auto& theme = element.theme();
    const Measures measures(theme);
    const double tilt = theme.measure("ribbonTilt");
    // Drawn around the centre, so that it tilts in place.
    const Rect face{-band.width / 2, -band.height / 2, band.width, band.height - measures.depth};
    Graphics graphics;
    graphics.fill(Path::rectangle({face.x, face.y + measures.depth, face.width, face.height}, 12), Color{measures.ink});
    outlined(graphics, face, 12, tone, measures.line, measures.ink);
    auto style = theme.style("title");
    style.align = Lettering::Align::Center;
    // The words keep clear of the ends, and have the face's whole height inside the outline for the title's line.
    const double ends = measures.line + 6;
    const Rect words{face.x + ends, face.y + measures.line, face.width - 2 * ends, face.height - 2 * measures.line};
    if (!changeable)
        graphics.write({title, style.font, {style.color}, words, style.align});
    // Tilted, its corners would rise above the band: it comes down by as much, so that nothing lies above the origin.
    const Point centre = band.center() + Point{0, band.width / 2 * std::abs(std::sin(tilt * std::numbers::pi / 180))};
    into.add(art(std::move(graphics)), centre);
    into.lastPart().rotation = tilt;
    if (!changeable)
        return;
    const Point corner = Matrix().rotated(tilt).map(words.topLeft());
    into.add(field(style, {words.width, words.height}, title), {centre.x + corner.x, centre.y + corner.y});
    into.lastPart().rotation = tilt;
}

Make panel(Element& element, bool dialog)
{
    const auto& theme = element.theme();
    const Measures measures(theme);
    const double width = element.requiredNumber("w");
    const double height = element.requiredNumber("h");
    const Rgb fill = element.color("fill", "paper");
    const auto title = element.text("title");
    const Rgb tone = element.color("tone", "gold");
    const bool titled = !title.empty();
    const double band = theme.measure("ribbonHeight");
    const double top = titled ? band / 2 : 0;
    const double ribbonWidth =
        element.number("ribbonWidth", std::min(width - 40, roughWidth(title, theme.style("title").font) + 56));
    const auto align = element.choice("titleAlign", {"left", "center"}, dialog ? 1 : 0);

    Graphics graphics;
    graphics.fill(Path::rectangle({0, top + measures.shadow, width, height - top}, theme.measure("panelRadius")),
                  Color{measures.ink, theme.measure("shadowOpacity")});
    outlined(graphics, {0, top, width, height - top}, theme.measure("panelRadius"), fill, measures.line, measures.ink);
    Inner inner(element);
    inner.add(art(std::move(graphics)));
    if (titled) {
        const double left = align == 1 ? (width - ribbonWidth) / 2 : 24;
        addRibbon(inner, element, {left, 0, ribbonWidth, band}, tone, title, false);
    }
    return inner.done();
}

/// A button's face under the pointer: lighter, and white where it is almost white already.
Rgb hovered(Rgb face)
{
    const double luminance = (0.3 * (face >> 16 & 0xFF) + 0.59 * (face >> 8 & 0xFF) + 0.11 * (face & 0xFF)) / 255;
    return lighter(face, luminance > 0.9 ? 1 : 0.22);
}

/// How a button looks in one state.
struct Look {
    Rgb face;
    bool sunk;
    bool greyed;
    /// In ink rather than the button's colour, as on a face that is chosen.
    bool inked = false;
};

/// What every state of a button draws alike: its box, its face standing on the ink, and its pictogram.
struct ButtonArt {
    const Measures& measures;
    double width;
    double height;
    double radius;
    Rect pictogramBox;
    std::optional<std::string> glyph;
    std::string emoji;
    std::string iconFamily;
    Rgb pictogramColor;
    Rgb greyInk;

    /// One state: standing on the ink or sunk onto it, in colour or greyed.
    Graphics paint(const Look& look) const
    {
        const double faceHeight = height - measures.depth;
        const double drop = look.sunk ? measures.depth : 0;
        const Rgb outline = look.greyed ? greyInk : measures.ink;
        Graphics graphics;
        // Every state covers the whole box, so that neither layouts nor the pointer notice a change of state.
        graphics.fill(Path::rectangle({0, 0, width, height}), Color{0, 0});
        if (!look.sunk)
            graphics.fill(Path::rectangle({0, measures.depth, width, faceHeight}, radius), Color{measures.ink});
        outlined(graphics, {0, drop, width, faceHeight}, radius, look.face, measures.line, outline);
        const Rect shown{pictogramBox.x, pictogramBox.y + drop, pictogramBox.width, pictogramBox.height};
        if (glyph)
            graphics.write({*glyph,
                            {iconFamily, pictogramBox.width},
                            {look.greyed  ? greyInk
                             : look.inked ? measures.ink
                                          : pictogramColor},
                            shown});
        if (!emoji.empty())
            graphics.write(
                {emoji, {"Noto Color Emoji", pictogramBox.width * 0.8}, {measures.ink, look.greyed ? 0.5 : 1}, shown});
        return graphics;
    }
};

Make button(Element& element, bool toggle)
{
    const auto& theme = element.theme();
    const Measures measures(theme);
    const double width = element.requiredNumber("w");
    const double height = element.requiredNumber("h");
    const Rgb tone = element.color("tone", toggle ? "paper" : "go");
    const Rgb on = toggle ? element.color("on", "gold") : tone;
    auto style = element.style("style", "button");
    style.color = element.color("color", fmt::format("#{:06X}", style.color));
    style.font.size = element.number("size", std::min(style.font.size, std::floor((height - measures.depth) * 0.45)));
    const bool hasText = element.has("text");
    const auto words = element.text("text");
    const auto glyph = element.has("icon") ? std::optional(theme.icon(element.text("icon"))) : std::nullopt;
    const auto emoji = element.text("emoji");
    const double radius = element.number("r", theme.measure("buttonRadius"));

    const double faceHeight = height - measures.depth;
    const double pictogram = std::min(faceHeight - 14, 30.0);
    const bool hasPictogram = glyph || !emoji.empty();
    // A pictogram after the text points the way the button goes, as a "next" does.
    const bool trailing = element.choice("iconSide", {"left", "right"}, 0) == 1 && hasPictogram && hasText;
    const double gap = 6;
    const double textWidth = hasText ? std::min(lineWidth(words, style.font), width - 28) : 0;
    const double group = (hasPictogram ? pictogram : 0) + (hasPictogram && hasText ? gap : 0) + textWidth;
    const double left = std::max((width - group) / 2, 12.0);
    const double pictogramX = !hasText ? (width - pictogram) / 2 : trailing ? left + textWidth + gap : left;
    const Rect pictogramBox{pictogramX, (faceHeight - pictogram) / 2, pictogram, pictogram};
    // Beside a pictogram the text runs up to it, so that the gap between them is the same whatever the text.
    style.align = trailing ? Lettering::Align::Right : hasPictogram ? Lettering::Align::Left : Lettering::Align::Center;
    const double textLeft = trailing ? 12 : hasPictogram ? pictogramBox.right() + gap : 10;
    const double textRight = trailing ? pictogramBox.x - gap : width - (hasPictogram ? 12 : 10);
    const Rect textBox{textLeft, 0, textRight - textLeft, faceHeight};

    const Rgb grey = theme.color("disabled");
    const Rgb greyInk = theme.color("disabledInk");
    // A button that is off while its screen shows, as the top bar's home at home, stands chosen in place of grey.
    const auto disabled =
        element.has("chosen") ? Look{element.color("chosen", "gold"), false, false, true} : Look{grey, true, true};
    // In the order of the frames: normal, down, over, disabled.
    const auto statesOf = [&](Rgb face) {
        return std::vector<Look>{{face, false, false}, {face, true, false}, {hovered(face), false, false}, disabled};
    };
    auto looks = statesOf(tone);
    if (toggle)
        std::ranges::copy(statesOf(on), std::back_inserter(looks));

    const ButtonArt face{.measures = measures,
                         .width = width,
                         .height = height,
                         .radius = radius,
                         .pictogramBox = pictogramBox,
                         .glyph = glyph,
                         .emoji = emoji,
                         .iconFamily = theme.iconFamily(),
                         .pictogramColor = style.color,
                         .greyInk = greyInk};
    Inner inner(element);
    std::vector<double> textY;
    std::vector<double> textAlpha;
    for (std::size_t index = 0; index < looks.size(); ++index) {
        const auto& look = looks[index];
        const int frame = static_cast<int>(index) + 1;
        inner.add(art(face.paint(look)), {}, {}, {{frame, frame}});
        textY.push_back(look.sunk ? measures.depth : 0);
        textAlpha.push_back(look.greyed ? 0.45 : 1);
    }
    if (hasText) {
        auto& track = inner.add(field(style, {textBox.width, textBox.height}, words), {textBox.x, 0});
        holdOnEachFrame(track, Property::Y, textY);
        holdOnEachFrame(track, Property::Alpha, textAlpha);
    }
    if (toggle)
        inner.label({"normal", "down", "over", "disabled", "normalOff", "downOff", "overOff", "disabledOff"});
    else
        inner.label({"normal", "down", "over", "disabled"});
    return inner.done();
}

Make label(Element& element, bool input)
{
    const auto& theme = element.theme();
    const double width = element.requiredNumber("w");
    const double height = element.requiredNumber("h");
    auto style = element.style("style", input ? "field" : "body");
    style.font.size = element.number("size", style.font.size);
    style.color = element.color("color", fmt::format("#{:06X}", style.color));
    style.align = static_cast<Lettering::Align>(
        element.choice("align", {"left", "center", "right"}, static_cast<std::size_t>(style.align)));
    const auto flow = element.flag("multiline") ? TextFlow::Wrapped : TextFlow::SingleLine;
    const auto words = element.text("text");
    Inner inner(element);
    if (!input) {
        inner.add(field(style, {width, height}, words, false, flow));
        return inner.done();
    }
    Graphics graphics;
    outlined(graphics, {0, 0, width, height}, theme.measure("rowRadius"), element.color("fill", "card"),
             theme.measure("rule"), theme.color("rule"));
    inner.add(art(std::move(graphics)));
    // The placeholder's muted copy lies behind the field and shows while the field holds it. It starts where the
    // typing does; with no caret to make room for, it may run nearer the right edge.
    auto hint = style;
    hint.color = theme.color("muted");
    inner.add(
        [hint =
             field(hint, {width - 20, height - 8}, element.text("placeholder"), false, flow)](const Library& library) {
            auto made = hint(library);
            made->setName("placeholder");
            return made;
        },
        {12, 4});
    inner.add(field(style, {width - 24, height - 8}, words, true, flow), {12, 4});
    return inner.done();
}

Make row(Element& element)
{
    const auto& theme = element.theme();
    const Rect rect{0, 0, element.requiredNumber("w"), element.requiredNumber("h")};
    Graphics graphics;
    outlined(graphics, rect, theme.measure("rowRadius"), element.color("tone", "card"), theme.measure("rule"),
             element.color("border", "rule"));
    Inner inner(element);
    inner.add(art(std::move(graphics)));
    return inner.done();
}

Make scroll(Element& element)
{
    const auto& theme = element.theme();
    const double width = element.number("w", 14);
    const double height = element.requiredNumber("h");
    const double dragger = element.number("dragger", 72);
    const Rgb tone = element.color("tone", "violet");
    if (height < width || dragger > height)
        element.fail("a scroll is taller than it is wide, and than its dragger");

    Inner track(element);
    track.add(
        art(Graphics().fill(Path::rectangle({0, 0, width, height}, width / 2), Color{element.color("track", "rule")})));
    track.setSliceGrid({0, width / 2, width, height - width});

    Inner scroller(element);
    const Rgb faces[]{tone, darker(tone, 0.12), lighter(tone, 0.18), theme.color("disabled")};
    for (int frame = 1; frame <= 4; ++frame)
        scroller.add(art(Graphics().fill(Path::rectangle({0, 0, width, dragger}, width / 2), Color{faces[frame - 1]})),
                     {}, {}, {{frame, frame}});
    scroller.label({"normal", "down", "over", "disabled"});

    // What it scrolls may lie inside it, beneath the bar.
    Inner inner(element);
    inner.readChildren(element);
    inner.add(track.done(), {}, "scrollBar");
    inner.add(scroller.done(), {}, "scroller");
    return inner.done();
}

/// A gold coin of our own, with its top left at the origin.
Graphics coin(const Theme& theme, double size)
{
    const Rect disc{0, 0, size, size};
    const double line = std::max(size / 11, 1.5);
    Graphics graphics;
    outlined(graphics, disc, size / 2, theme.color("gold"), line, theme.color("ink"));
    graphics.stroke(Path::ellipse(disc.grown(-size * 0.24)),
                    {.width = line * 0.9, .color = {darker(theme.color("gold"), 0.25)}});
    return graphics;
}

/// A ticket of our own, with its top left at the origin.
Graphics ticket(const Theme& theme, double size)
{
    const Rect card{0, size * 0.2, size, size * 0.6};
    const double line = std::max(size / 12, 1.5);
    Graphics graphics;
    outlined(graphics, card, size * 0.12, theme.color("coral"), line, theme.color("ink"));
    graphics.stroke(Path::line({size * 0.35, card.y + line}, {size * 0.35, card.bottom() - line}),
                    {.width = line * 0.8, .color = {theme.color("paper")}, .dashes = {line * 1.2, line * 1.2}});
    return graphics;
}

Make price(Element& element)
{
    const auto& theme = element.theme();
    const Measures measures(theme);
    const double width = element.requiredNumber("w");
    const double height = element.requiredNumber("h");
    const auto tone = element.optionalColor("tone");
    auto style = element.style("style", "number");
    style.color = element.color("color", fmt::format("#{:06X}", style.color));
    const double faceHeight = tone ? height - measures.depth : height;
    style.font.size = element.number("size", std::min(style.font.size, std::floor(faceHeight * 0.55)));
    const auto kind = element.text("icon", "coin");
    const double side = std::min(faceHeight - 10, style.font.size * 1.15);
    const Rect mark{tone ? 12.0 : 0.0, (faceHeight - side) / 2, side, side};

    Graphics graphics;
    if (tone) {
        graphics.fill(Path::rectangle({0, measures.depth, width, faceHeight}, 12), Color{measures.ink});
        outlined(graphics, {0, 0, width, faceHeight}, 12, *tone, measures.line, measures.ink);
    }
    if (kind == "coin")
        graphics.append(coin(theme, side), Matrix().translated(mark.x, mark.y));
    else if (kind == "ticket")
        graphics.append(ticket(theme, side), Matrix().translated(mark.x, mark.y));
    else if (kind != "none")
        graphics.write({theme.icon(kind), {theme.iconFamily(), side}, {style.color}, mark});
    const double textLeft = kind == "none" ? mark.x : mark.right() + 6;
    style.align = static_cast<Lettering::Align>(element.choice("align", {"left", "center", "right"}, tone ? 1 : 0));
    Inner inner(element);
    inner.add(art(std::move(graphics)));
    inner.add(field(style, {width - textLeft - (tone ? 10 : 0), faceHeight}, element.text("text")), {textLeft, 0});
    return inner.done();
}

Make progress(Element& element)
{
    const double width = element.requiredNumber("w");
    const double height = element.requiredNumber("h");
    const Rgb tone = element.color("tone", "violet");
    const Rgb track = element.color("track", "rule");
    const Path pill = Path::rectangle({0, 0, width, height}, height / 2);
    Inner inner(element);
    inner.add(art(Graphics().fill(pill, Color{track})));
    for (int frame = 2; frame <= PROGRESS_FRAMES; ++frame) {
        const double share = static_cast<double>(frame - 1) / (PROGRESS_FRAMES - 1);
        // The fill is a pill of its own, so that it ends round however little it holds.
        const double filled = width * share;
        Graphics bar;
        bar.appendClipped(
            Graphics().fill(Path::rectangle({0, 0, filled, height}, std::min(height, filled) / 2), Color{tone}), pill);
        inner.add(art(std::move(bar)), {}, {}, {{frame, frame}});
    }
    inner.stopEverywhere(PROGRESS_FRAMES);
    return inner.done();
}

/// A player's picture: a rounded tile, outlined in ink, whose ground shows until a picture arrives. Small tiles take
/// the rule's width of outline, larger ones the panels'.
Make avatar(Element& element)
{
    const auto& theme = element.theme();
    const double side = element.requiredNumber("size");
    const double line = element.number("line", side < 64 ? theme.measure("rule") : theme.measure("outline"));
    const double radius = element.number("r", side / 5);
    Graphics ground;
    ground.fill(Path::rectangle({0, 0, side, side}, radius), Color{element.color("tone", "highlight")});
    if (const auto emoji = element.text("emoji"); !emoji.empty())
        ground.write({emoji, {"Noto Color Emoji", side * 0.55}, {theme.color("ink")}, {0, 0, side, side}});
    const PictureTile::Look look{
        .size = {side, side}, .radius = radius, .line = line, .ink = theme.color("ink"), .ground = std::move(ground)};
    Inner inner(element);
    inner.add([look](const Library&) { return std::make_shared<PictureTile>(look); }, {}, "tile");
    return inner.done();
}

Make coinPiece(Element& element)
{
    return art(coin(element.theme(), element.number("size", 24)));
}

Make ticketPiece(Element& element)
{
    return art(ticket(element.theme(), element.number("size", 24)));
}

Make ribbonPiece(Element& element)
{
    const double width = element.requiredNumber("w");
    const double height = element.number("h", element.theme().measure("ribbonHeight"));
    Inner inner(element);
    addRibbon(inner, element, {0, 0, width, height}, element.color("tone", "gold"), element.text("text"),
              element.has("name"));
    return inner.done();
}

using Piece = std::function<Make(Element&)>;

const std::map<std::string_view, Piece>& pieces()
{
    static const std::map<std::string_view, Piece> pieces{
        {"panel", [](Element& element) { return panel(element, false); }},
        {"dialog", [](Element& element) { return panel(element, true); }},
        {"button", [](Element& element) { return button(element, false); }},
        {"toggle", [](Element& element) { return button(element, true); }},
        {"label", [](Element& element) { return label(element, false); }},
        {"input", [](Element& element) { return label(element, true); }},
        {"row", row},
        {"scroll", scroll},
        {"price", price},
        {"progress", progress},
        {"avatar", avatar},
        {"coin", coinPiece},
        {"ticket", ticketPiece},
        {"ribbon", ribbonPiece},
    };
    return pieces;
}

} // namespace

std::optional<Make> Kit::build(Element& element)
{
    const auto found = pieces().find(element.tag());
    if (found == pieces().end())
        return std::nullopt;
    return found->second(element);
}

} // namespace runtime
