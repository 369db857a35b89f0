/*
 * Turns the runtime's colours, fills, lines, paths and fonts into Qt's, and makes cleared images
 * in one premultiplied format. Values are converted afresh at each call and nothing is kept.
 * Alphas, gradient stops and font sizes are brought into range on the way.
 */
#include "runtime/paint/Native.h"

namespace runtime::native {

QColor toQt(const Color& color)
{
    QColor result(color.rgb & 0xFFFFFF);
    result.setAlphaF(color.alpha > 0 ? static_cast<float>(std::min(color.alpha, 1.0)) : 0);
    return result;
}

QBrush toQt(const Fill& fill)
{
    if (const auto* color = std::get_if<Color>(&fill))
        return toQt(*color);
    const auto& gradient = std::get<Gradient>(fill);
    const auto withStops = [&](auto blend) {
        // Qt ignores a stop outside 0 to 1, so such a stop is moved to the nearest end.
        for (const auto& stop : gradient.stops)
            blend.setColorAt(std::clamp(stop.position, 0.0, 1.0), toQt(stop.color));
        return QBrush(blend);
    };
    // The gradient starts at the centre and ends on the rim: (0, 0) and (3, 4) give radius 5.
    if (gradient.kind == Gradient::Kind::Radial)
        return withStops(QRadialGradient(toQt(gradient.from), (gradient.to - gradient.from).length()));
    return withStops(QLinearGradient(toQt(gradient.from), toQt(gradient.to)));
}

QPen toQt(const LineStyle& style)
{
    QPen pen(toQt(style.color), style.width, Qt::SolidLine, style.roundCaps ? Qt::RoundCap : Qt::FlatCap,
             Qt::RoundJoin);
    QList<qreal> pattern;
    // Qt counts dashes in pen widths and wants an even number of them: 6, 4, 2 at width 2 becomes
    // 3, 2, 1, 3, 2, 1.
    for (const double length : style.dashes)
        pattern.append(length / style.width);
    if (!pattern.isEmpty())
        pen.setDashPattern(pattern.size() % 2 == 0 ? pattern : pattern + pattern);
    return pen;
}

QPainterPath toQt(const Path& path)
{
    QPainterPath result;
    // Qt's default, odd-even, would punch holes where parts running the same way overlap.
    result.setFillRule(Qt::WindingFill);
    for (const auto& [verb, points] : path.steps()) {
        if (verb == Path::Verb::Move)
            result.moveTo(toQt(points[2]));
        else if (verb == Path::Verb::Line)
            result.lineTo(toQt(points[2]));
        else if (verb == Path::Verb::Cubic)
            result.cubicTo(toQt(points[0]), toQt(points[1]), toQt(points[2]));
        else
            result.closeSubpath();
    }
    return result;
}

QFont toQt(const Font& font)
{
    QFont result;
    // Unless it is named, some emoji are taken from a black-and-white font.
    result.setFamilies({QString::fromStdString(font.family), QStringLiteral("Noto Color Emoji")});
    // Qt takes whole pixels only and rejects 0; Painter::write() scales the difference away.
    result.setPixelSize(std::max(1, qRound(font.size)));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

QImage transparentImage(QSize size)
{
    QImage image(size, PIXEL_FORMAT);
    if (image.isNull())
        throw std::bad_alloc();
    // A new QImage holds whatever was in memory.
    image.fill(0);
    return image;
}

} // namespace runtime::native
