#include "runtime/text/TextLayout.h"

#include "runtime/paint/Native.h"
#include "runtime/paint/Painter.h"

#include <QFontMetricsF>

namespace runtime {

namespace {

constexpr int SMALLEST_SIZE = 14;
constexpr Color SELECTION{0x5CC2FF, 0.45};

/// Shrinks the font, then ends the text in an ellipsis, until it fits; true when it had to be cut.
bool fit(QString& text, QFont& font, double width)
{
    while (font.pixelSize() > SMALLEST_SIZE && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    const QString whole = std::exchange(text, QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
    return text != whole;
}

} // namespace

TextLayout::TextLayout(const std::u32string& text, std::span<const Rgb> colors, const TextFormat& format,
                       const TextBox& box, bool fitted, std::pair<int, int> underlined)
{
    const bool wrapped = box.flow == TextFlow::Wrapped;
    const char32_t lineBreak = wrapped ? U'\u2028' : U' ';
    QString shown;
    for (const char32_t character : text) {
        shown.append(QStringView(QChar::fromUcs4(character == '\n' || character == '\r' ? lineBreak : character)));
        m_units.push_back(static_cast<int>(shown.size()));
    }
    QFont font = native::toQt(format.font);
    if (fitted && !wrapped)
        m_cut = fit(shown, font, box.width);
    m_layout.setText(shown);
    m_layout.setFont(font);

    QList<QTextLayout::FormatRange> runs;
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

void TextLayout::breakLines(const TextFormat& format, const TextBox& box)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(box.flow == TextFlow::Wrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);

    const QFontMetricsF metrics(m_layout.font());
    m_lineHeight = std::max(1.0, metrics.height());
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(box.width);
        const double slack = std::max(0.0, box.width - line.naturalTextWidth());
        // Placed by the baseline, which an emoji's taller font would otherwise push down.
        line.setPosition({slack * static_cast<int>(format.align) / 2,
                          line.lineNumber() * m_lineHeight + metrics.ascent() - line.ascent()});
    }
    m_layout.endLayout();
}

int TextLayout::lineOf(int index) const
{
    const QTextLine line = m_layout.lineForTextPosition(toUnit(index));
    return line.isValid() ? line.lineNumber() : lineCount() - 1;
}

Point TextLayout::caretAt(int index) const
{
    const int line = lineOf(index);
    return {m_layout.lineAt(line).cursorToX(toUnit(index)), line * m_lineHeight};
}

int TextLayout::indexAt(Point point) const
{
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
    return static_cast<int>(std::lower_bound(m_units.begin(), m_units.end() - 1, unit) - m_units.begin());
}

} // namespace runtime
