/*
 * Lays out text with Qt and translates between character indices and Qt's UTF-16 positions. The
 * constructor converts the text, shrinks or shortens it if asked, applies colours and underlining,
 * and then breaks it into lines. The queries and paint() work on that result, going through
 * toUnit() and toIndex(). The table m_units has one entry more than there are characters: a
 * letter, an emoji and a letter give 0, 1, 3, 4.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/paint/Native.h"
#include "runtime/paint/Painter.h"

#include <QFontMetricsF>

namespace runtime {

namespace {

constexpr int SMALLEST_SIZE = 14;
constexpr Color SELECTION{0x5CC2FF, 0.45};

/// Shrinks the font until the text fits or the letters are as small as they may be; whether it fits.
bool shrink(const QString& text, QFont& font, double width)
{
    while (font.pixelSize() > SMALLEST_SIZE && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

} // namespace

TextLayout::TextLayout(const std::u32string& text, std::span<const Rgb> colors, const TextFormat& format,
                       const TextBox& box, bool fitted, std::pair<int, int> underlined,
                       std::pair<int, int> shortenedFirst)
{
    const bool wrapped = box.flow == TextFlow::Wrapped;
    // Qt breaks a line at U+2028. Either replacement takes one UTF-16 unit, like the break it
    // stands for, so indices still match.
    const char32_t lineBreak = wrapped ? U'\u2028' : U' ';
    QString shown;
    for (const char32_t character : text) {
        shown.append(QStringView(QChar::fromUcs4(character == '\n' || character == '\r' ? lineBreak : character)));
        m_units.push_back(static_cast<int>(shown.size()));
    }
    QFont font = native::toQt(format.font);
    // Each step runs only if the one before did not make the line fit: a smaller font, then
    // shortening the chosen characters, then cutting the end.
    if (fitted && !wrapped && !shrink(shown, font, box.width) && !shorten(shown, font, box.width, shortenedFirst)) {
        // m_units still describes the whole text after this cut; toUnit() caps positions at the
        // end of what is left.
        const QString whole = std::exchange(shown, QFontMetricsF(font).elidedText(shown, Qt::ElideRight, box.width));
        m_cut = shown != whole;
    }
    // Must come before the runs are made, because range() caps positions by the length of this
    // text.
    m_layout.setText(shown);
    m_layout.setFont(font);

    QList<QTextLayout::FormatRange> runs;
    // Joins neighbours of equal colour, so that a text in one colour needs a single run.
    for (int begin = 0, end = 0; begin < std::ssize(colors); begin = end) {
        while (end < std::ssize(colors) && colors[end] == colors[begin])
            ++end;
        runs.append(range(begin, end));
        runs.last().format.setForeground(native::toQt(Color{colors[begin]}));
    }
    if (underlined.first < underlined.second) {
        runs.append(range(underlined.first, underlined.second));
        runs.last().format.setFontUnderline(true);
    }
    m_layout.setFormats(runs);
    breakLines(format, box);
}

bool TextLayout::shorten(QString& text, const QFont& font, double width, std::pair<int, int> characters)
{
    const auto [begin, end] = characters;
    // Also turns down the default empty range, which leaves the line to be cut at its end.
    if (begin < 0 || end <= begin || end >= std::ssize(m_units))
        return false;
    const int from = m_units[begin];
    const int to = m_units[end];
    const QFontMetricsF metrics(font);
    const QString rest = text.left(from) + text.mid(to);
    // The room left once everything outside the range is counted at full width; it must hold at
    // least the ellipsis.
    const double room = width - metrics.horizontalAdvance(rest);
    if (room < metrics.horizontalAdvance(QStringLiteral("\u2026")))
        return false;
    const QString part = metrics.elidedText(text.mid(from, to - from), Qt::ElideRight, room);
    text = text.left(from) + part + text.mid(to);
    // The characters that gave way lie where the ellipsis stands; those after it move up.
    const int shift = static_cast<int>(part.size()) - (to - from);
    // If characters 5 to 15, one unit each, shrink to 4 units, shift is 4 - 10 = -6. Index 8 keeps
    // its place, 12 and 15 move to 9, and 16 moves to 10.
    for (int index = begin + 1; index < std::ssize(m_units); ++index)
        m_units[index] =
            index <= end ? std::min(m_units[index], from + static_cast<int>(part.size())) : m_units[index] + shift;
    return true;
}

void TextLayout::breakLines(const TextFormat& format, const TextBox& box)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(box.flow == TextFlow::Wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout.setTextOption(option);
    // Keeps the layout's data after endLayout(), since it is measured and drawn many times.
    m_layout.setCacheEnabled(true);

    const QFontMetricsF metrics(m_layout.font());
    m_lineHeight = std::max(1.0, metrics.height());
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(box.width);
        // With 40 to spare, an align value of 1 moves the line right by 20 and a value of 2 by 40.
        // A line wider than the box has no slack and starts at 0.
        const double slack = std::max(0.0, box.width - line.naturalTextWidth());
        // Placed by the baseline, which an emoji's taller font would otherwise push down.
        line.setPosition({slack * static_cast<int>(format.align) / 2,
                          line.lineNumber() * m_lineHeight + metrics.ascent() - line.ascent()});
    }
    m_layout.endLayout();
}

Rect TextLayout::extent() const
{
    Rect around;
    for (int number = 0; number < lineCount(); ++number) {
        const QTextLine line = m_layout.lineAt(number);
        const Rect each{line.position().x(), number * m_lineHeight, line.naturalTextWidth(), m_lineHeight};
        around = number == 0 ? each : around.united(each);
    }
    return around;
}

int TextLayout::lineOf(int index) const
{
    const QTextLine line = m_layout.lineForTextPosition(toUnit(index));
    // A position that belongs to no line counts as being on the last.
    return line.isValid() ? line.lineNumber() : lineCount() - 1;
}

Point TextLayout::caretAt(int index) const
{
    const int line = lineOf(index);
    return {m_layout.lineAt(line).cursorToX(toUnit(index)), line * m_lineHeight};
}

int TextLayout::indexAt(Point point) const
{
    // Points above or below the text go to the first or last line: at height 20 with 3 lines, y =
    // 90 gives 4.5, clamped to 2.
    const double line = std::clamp(point.y / m_lineHeight, 0.0, lineCount() - 1.0);
    return toIndex(m_layout.lineAt(static_cast<int>(line)).xToCursor(point.x));
}

void TextLayout::paint(Painter& painter, Point origin, const Rect& visible, std::pair<int, int> selection) const
{
    QList<QTextLayout::FormatRange> selected;
    if (selection.first < selection.second) {
        selected.append(range(selection.first, selection.second));
        selected.last().format.setBackground(native::toQt(SELECTION));
    }
    m_layout.draw(&painter.native(), native::toQt(origin), selected, native::toQt(visible));
}

QTextLayout::FormatRange TextLayout::range(int begin, int end) const
{
    return {toUnit(begin), toUnit(end) - toUnit(begin), {}};
}

int TextLayout::toIndex(int unit) const
{
    // A position inside a character rounds up to the next one: with units 0, 1, 3, 4, position 2
    // gives index 2. The last entry is left out of the search, so anything beyond the others
    // yields the final index and never one past it.
    return static_cast<int>(std::lower_bound(m_units.begin(), m_units.end() - 1, unit) - m_units.begin());
}

} // namespace runtime
