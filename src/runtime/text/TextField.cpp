/*
 * Keeps a box of text with one colour per character and turns keys, typed text, pointer events and
 * input-method composition into edits. Player input ends in edit(), which calls replace(), moves
 * the caret and bubbles a change event; setText() and appendText() call replace() directly and
 * send none. layout() and shownLayout() build their layouts on demand and cache them, so whatever
 * alters text, colours, format or box must go through layoutChanged(). Caret, selection and
 * scrolling are worked out on the committed text, while painting uses the layout that includes the
 * composition.
 */
#include "runtime/text/TextField.h"

#include "runtime/core/Strings.h"
#include "runtime/paint/Painter.h"
#include "runtime/text/TextLayout.h"

#include <QClipboard>
#include <QGuiApplication>

namespace runtime {

namespace {

constexpr double CARET_WIDTH = 2;

bool isControl(char32_t character)
{
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

// The last range that matches decides. In "a-z^m" nothing is allowed at first, "a-z" lets an m in,
// and the "^" makes the later "m" shut it out again. In "^0-9" everything is allowed at first and
// the digits are then taken out.
bool allows(const std::u32string& pattern, char32_t character)
{
    bool allowed = pattern.starts_with('^');
    bool including = true;
    std::size_t at = 0;
    const auto take = [&] {
        if (pattern[at] == '\\' && at + 1 < pattern.size())
            ++at;
        return pattern[at++];
    };
    while (at < pattern.size()) {
        if (pattern[at] == '^') {
            including = !including;
            ++at;
            continue;
        }
        const char32_t first = take();
        char32_t last = first;
        // A "-" that ends the pattern has no upper bound after it, so it is left to stand for
        // itself in the next round.
        if (at + 1 < pattern.size() && pattern[at] == '-') {
            ++at;
            last = take();
        }
        if (character >= first && character <= last)
            allowed = including;
    }
    return allowed;
}

} // namespace

TextField::TextField()
{
    for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE})
        addListener(type, this, &TextField::onPointer);
    for (const auto type : {Event::FOCUS_IN, Event::FOCUS_OUT})
        addListener(type, this, &TextField::onFocus);
}

TextField::~TextField() = default;

std::string TextField::text() const
{
    return toUtf8(m_text);
}

void TextField::setText(std::string_view text)
{
    const std::u32string characters = toCharacters(text);
    // Clocks and scores are set again every frame, which should not repaint them.
    if (characters == m_text && std::ranges::count(m_colors, m_format.color) == length())
        return;
    m_shortenedFirst = {};
    replace(0, length(), characters);
    m_anchor = m_caret = length();
}

void TextField::setShortenedFirst(int begin, int end)
{
    m_shortenedFirst = {std::clamp(begin, 0, length()), std::clamp(end, 0, length())};
    layoutChanged();
}

void TextField::appendText(std::string_view text)
{
    replace(length(), length(), toCharacters(text));
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    m_format = format;
    layoutChanged();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    begin = std::clamp(begin, 0, length());
    // A negative end means the whole rest of the text; any other end before the start gives an
    // empty range, so the fill never runs backwards.
    end = end < 0 ? length() : std::clamp(end, begin, length());
    std::fill(m_colors.begin() + begin, m_colors.begin() + end, format.color);
    layoutChanged();
}

void TextField::setWidth(double width)
{
    // Infinity and NaN leave the old width in place, and a negative width becomes 0.
    if (std::isfinite(width))
        m_box.width = std::max(0.0, width);
    layoutChanged();
}

void TextField::setHeight(double height)
{
    if (std::isfinite(height))
        m_box.height = std::max(0.0, height);
    layoutChanged();
}

void TextField::setFlow(TextFlow flow)
{
    m_box.flow = flow;
    layoutChanged();
}

void TextField::setEditable(bool editable)
{
    // The layout depends on this flag, since only text that cannot be edited is fitted to the box.
    m_editable = editable;
    layoutChanged();
}

void TextField::setScrollV(int line)
{
    line = std::clamp(line, 1, maxScrollV());
    if (std::exchange(m_scrollV, line) != line)
        contentChanged();
}

bool TextField::cut() const
{
    return m_box.flow == TextFlow::Wrapped ? maxScrollV() > 1 : layout().cut();
}

Rect TextField::textBounds() const
{
    const Rect extent = layout().extent();
    const Point at = origin();
    return {extent.x + at.x, extent.y + at.y, extent.width, extent.height};
}

// Counts whole visible lines, at least one. With 10 lines of height 24 in a box of height 100, 4
// fit, so the last useful first line is 10 - 4 + 1 = 7. Text that fits whole gives 1.
int TextField::maxScrollV() const
{
    const int lines = layout().lineCount();
    const double visibleLines = std::clamp<double>(m_box.height / layout().lineHeight(), 1, lines);
    return lines - static_cast<int>(visibleLines) + 1;
}

void TextField::setSelection(int anchor, int caret)
{
    m_anchor = std::clamp(anchor, 0, length());
    m_caret = std::clamp(caret, 0, length());
    const int line = layout().lineOf(m_caret) + 1;
    const int linesBelowFirst = layout().lineCount() - maxScrollV();
    setScrollV(std::clamp(scrollV(), line - linesBelowFirst, line));
    // The composition is inserted at the caret, so its layout is stale once the caret moves; the
    // committed layout still holds.
    m_shownLayout.reset();
    contentChanged();
}

void TextField::paint(Painter& painter) const
{
    const TextLayout& shown = shownLayout();
    const Point at = origin(shown, shownCaret());
    // Selection indices refer to the committed text and would mark the wrong characters while a
    // composition is inserted.
    const bool selecting = m_focused && m_composition.empty();
    painter.clipped(Path::rectangle(contentBounds()), [&] {
        shown.paint(painter, at, contentBounds(), selecting ? selection() : std::pair(0, 0));
        // The caret does not blink, so that a resting screen repaints nothing.
        if (m_focused && m_editable) {
            const Point top = at + shown.caretAt(shownCaret());
            painter.fill(Path::rectangle({top.x, top.y, CARET_WIDTH, shown.lineHeight()}), Color{m_format.color});
        }
    });
}

// Caret keys are tried first, then editing keys, and the rest is text. With nothing selected,
// Backspace and Delete widen the empty range by one step of the layout, so accents go with their
// letter; at either end of the text the range stays empty and edit() ignores it. Control with Alt
// is how Windows reports AltGr, which types characters, so it goes to receiveText() rather than to
// the shortcuts.
void TextField::receiveKey(const KeyEvent& event)
{
    if (!m_editable && !m_selectable)
        return;
    const auto [begin, end] = selection();
    if (const auto caret = caretAfter(event.key))
        setSelection(event.modifiers.shift ? m_anchor : *caret, *caret);
    else if (event.key == Key::Backspace)
        edit({begin == end ? layout().before(begin) : begin, end}, {});
    else if (event.key == Key::Delete)
        edit({begin, begin == end ? layout().after(end) : end}, {});
    else if (event.key == Key::Enter && m_box.flow == TextFlow::Wrapped)
        edit(selection(), U"\n");
    else if (event.modifiers.control && !event.modifiers.alt)
        runShortcut(toLower(event.text));
    else
        receiveText(event.text);
}

void TextField::receiveText(std::string_view text)
{
    std::u32string characters = toCharacters(text);
    const std::u32string pattern = toCharacters(m_restrict.value_or("^"));
    // Line breaks are control characters and are dropped here, which is why Enter calls edit()
    // directly. If nothing is left, the selection survives.
    std::erase_if(characters, [&](char32_t character) { return isControl(character) || !allows(pattern, character); });
    if (!characters.empty())
        edit(selection(), std::move(characters));
}

void TextField::receiveComposition(std::string_view text)
{
    std::u32string characters = m_editable ? toCharacters(text) : std::u32string();
    std::erase_if(characters, isControl);
    if (characters == m_composition)
        return;
    m_composition = std::move(characters);
    m_shownLayout.reset();
    contentChanged();
}

const TextLayout& TextField::shownLayout() const
{
    if (m_composition.empty())
        return layout();
    if (!m_shownLayout) {
        std::u32string text = m_text;
        text.insert(static_cast<std::size_t>(m_caret), m_composition);
        std::vector<Rgb> colors = m_colors;
        // Composed characters need colours too, to keep one for each character of the combined
        // text.
        colors.insert(colors.begin() + m_caret, m_composition.size(), m_format.color);
        m_shownLayout =
            std::make_unique<TextLayout>(text, colors, m_format, m_box, false, std::pair(m_caret, shownCaret()));
    }
    return *m_shownLayout;
}

const TextLayout& TextField::layout() const
{
    // Built at the first use after a change, so several setters in a row cost one layout.
    if (!m_layout)
        m_layout = std::make_unique<TextLayout>(m_text, m_colors, m_format, m_box, !m_editable, std::pair(0, 0),
                                                m_shortenedFirst);
    return *m_layout;
}

void TextField::layoutChanged()
{
    m_layout.reset();
    m_shownLayout.reset();
    contentChanged();
}

Point TextField::origin(const TextLayout& layout, int caret) const
{
    if (m_box.flow == TextFlow::Wrapped)
        return {0, (1 - scrollV()) * layout.lineHeight()};
    const double overhang = m_focused && m_editable ? layout.caretAt(caret).x + CARET_WIDTH - m_box.width : 0;
    return {-std::max(0.0, overhang), (m_box.height - layout.lineHeight()) / 2};
}

// Text and colours change over the same range, so they stay equally long. The caret and anchor are
// not touched; setText() and edit() place them afterwards.
void TextField::replace(int begin, int end, const std::u32string& text)
{
    m_text.replace(begin, end - begin, text);
    m_colors.erase(m_colors.begin() + begin, m_colors.begin() + end);
    m_colors.insert(m_colors.begin() + begin, text.size(), m_format.color);
    layoutChanged();
}

void TextField::edit(std::pair<int, int> range, std::u32string text)
{
    if (!m_editable || (range.first == range.second && text.empty()))
        return;
    replace(range.first, range.second, text);
    const int caret = range.first + static_cast<int>(text.size());
    setSelection(caret, caret);
    Event change(Event::CHANGE);
    // Sent last, so that listeners find the new text and caret in place.
    bubble(change);
}

void TextField::runShortcut(const std::string& letter)
{
    const auto [begin, end] = selection();
    if (letter == "a")
        setSelection(0, length());
    // receiveText() would drop the line breaks and join the words around them, so they become
    // spaces first.
    if (letter == "v")
        receiveText(QGuiApplication::clipboard()->text().replace('\n', ' ').toStdString());
    // An empty selection leaves the clipboard as it was.
    if ((letter == "c" || letter == "x") && begin < end)
        QGuiApplication::clipboard()->setText(QString::fromStdU32String(m_text.substr(begin, end - begin)));
    if (letter == "x")
        edit(selection(), {});
}

std::optional<int> TextField::caretAfter(Key key) const
{
    // Aims at the middle of a line to stay clear of its edges. At height 20 a caret on the third
    // line has y = 40, so Up looks at 40 - 10 = 30, the middle of the second. Beyond the first or
    // last line, indexAt() stays on that line.
    const auto moved = [&](double x, double lines) {
        return layout().indexAt(layout().caretAt(m_caret) + Point{x, (lines + 0.5) * layout().lineHeight()});
    };
    constexpr double FAR = 1e6;
    switch (key) {
    case Key::Left:
        return layout().before(m_caret);
    case Key::Right:
        return layout().after(m_caret);
    case Key::Up:
        return moved(0, -1);
    case Key::Down:
        return moved(0, 1);
    case Key::Home:
        return moved(-FAR, 0);
    case Key::End:
        return moved(FAR, 0);
    default:
        return std::nullopt;
    }
}

void TextField::onPointer(PointerEvent& event)
{
    const bool pressing = event.type() == PointerEvent::PRESS;
    // A drag selects only while the field has focus, so a pointer pressed elsewhere and moved
    // across it changes nothing.
    if (!(m_editable || m_selectable) || !(pressing || (event.pressed && m_focused)))
        return;
    const int index = layout().indexAt(globalToLocal(event.position) - origin());
    setSelection(pressing && !event.modifiers.shift ? index : m_anchor, index);
}

void TextField::onFocus(Event& event)
{
    m_focused = event.type() == Event::FOCUS_IN;
    // An unfinished composition is dropped when focus changes; the text itself never held it.
    m_composition.clear();
    m_shownLayout.reset();
    contentChanged();
}

} // namespace runtime
