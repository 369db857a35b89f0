/*
 * Builds outlines as a list of steps in which the last point is where the pen ends up, so
 * currentPoint() needs no other record. Quadratic curves and arcs are turned into cubics on the
 * way in, which leaves four kinds of step for native::toQt(). Since cubics stay exact under an
 * affine matrix, mapped() only has to move the points.
 */
#include "runtime/paint/Path.h"

#include "runtime/paint/Native.h"

#include <numbers>

namespace runtime {

Path Path::line(Point from, Point to)
{
    return Path().moveTo(from).lineTo(to);
}

Path Path::rectangle(const Rect& rect, double cornerRadius)
{
    // No corner exceeds half the shorter side: radius 50 on 100 by 20 becomes 10. At 0 each arc
    // ends where it starts, so arcTo() adds nothing and the corners are plain.
    const double r = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    Path path;
    const auto side = [&](Point end, Point afterCorner) {
        path.lineTo(end).arcTo({r, r}, 0, false, true, afterCorner);
    };
    path.moveTo({rect.x + r, rect.y});
    side({rect.right() - r, rect.y}, {rect.right(), rect.y + r});
    side({rect.right(), rect.bottom() - r}, {rect.right() - r, rect.bottom()});
    side({rect.x + r, rect.bottom()}, {rect.x, rect.bottom() - r});
    side({rect.x, rect.y + r}, {rect.x + r, rect.y});
    return path.close();
}

Path Path::ellipse(const Rect& rect)
{
    return rectangle({0, 0, 1, 1}, 0.5).mapped({rect.width, 0, 0, rect.height, rect.x, rect.y});
}

Path Path::polygon(std::span<const Point> corners)
{
    Path path;
    for (const Point& corner : corners)
        path.m_steps.empty() ? path.moveTo(corner) : path.lineTo(corner);
    return corners.empty() ? path : path.close();
}

Path& Path::moveTo(Point point)
{
    m_start = point;
    m_steps.push_back({Verb::Move, {point, point, point}});
    return *this;
}

Path& Path::lineTo(Point point)
{
    m_steps.push_back({Verb::Line, {point, point, point}});
    return *this;
}

Path& Path::quadTo(Point control, Point end)
{
    const Point start = currentPoint();
    // The same curve as a cubic: from (0, 0) over (3, 3) to (6, 0) the controls are (2, 2) and (4,
    // 2).
    return cubicTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Path& Path::cubicTo(Point first, Point second, Point end)
{
    m_steps.push_back({Verb::Cubic, {first, second, end}});
    return *this;
}

Path& Path::arcTo(Point radii, double degrees, bool large, bool clockwise, Point end)
{
    if (end == currentPoint())
        return *this;
    // Worked out in the space where the ellipse is a circle.
    const Matrix fromCircle = Matrix().scaled(std::abs(radii.x), std::abs(radii.y)).rotated(degrees);
    const auto toCircle = fromCircle.inverted();
    if (!toCircle)
        return lineTo(end);
    const Point from = toCircle->map(currentPoint());
    const Point half = (toCircle->map(end) - from) * 0.5;
    // Radii too small to span the two points grow until they just do.
    const double radius = std::max(1.0, half.length());
    // Distance from the chord's middle to the centre, in half chords; a half chord of zero makes
    // it infinite and falls back to a line.
    const double rise = std::sqrt(radius * radius - half.length() * half.length()) / half.length();
    if (!std::isfinite(rise))
        return lineTo(end);
    // Radii of 5 from (0, 0) to (6, 0) give a half chord of 0.6 and a rise of 4/3, so the centre
    // lies at (3, 4) or (3, -4); the flags pick the side.
    const Point center = from + half + Point{-half.y, half.x} * (large == clockwise ? -rise : rise);

    const double smallSweep = 2 * std::asin(half.length() / radius);
    const double sweep = large ? 2 * std::numbers::pi - smallSweep : smallSweep;
    // Each piece turns by a quarter at most; the small allowance keeps rounding noise from adding
    // one more.
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 2) - 1e-6)));
    const double step = (clockwise ? sweep : -sweep) / pieces;
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const auto at = [&](double angle, double along) {
        const Point spoke = Point{std::cos(angle), std::sin(angle)} * radius;
        return fromCircle.map(center + spoke + Point{-spoke.y, spoke.x} * along);
    };
    double angle = std::atan2(from.y - center.y, from.x - center.x);
    // The last piece ends on the given point itself, so rounding does not leak into the next step.
    for (int piece = 1; piece <= pieces; ++piece, angle += step)
        cubicTo(at(angle, handle), at(angle + step, -handle), piece == pieces ? end : at(angle + step, 0));
    return *this;
}

Path& Path::close()
{
    m_steps.push_back({Verb::Close, {m_start, m_start, m_start}});
    return *this;
}

Path Path::mapped(const Matrix& matrix) const
{
    Path result = *this;
    // Moved too, or a later close() would return to the old place.
    result.m_start = matrix.map(m_start);
    for (Step& step : result.m_steps)
        for (Point& point : step.points)
            point = matrix.map(point);
    return result;
}

Rect Path::bounds() const
{
    // Widgets cut their measured size to whole units, so rounding noise from curves must not leave 99.99999.
    const auto tidy = [](double value) { return std::round(value * 65536) / 65536; };
    // boundingRect() follows the curves, not their control points. On the grid of 1/65536,
    // 99.999999 becomes 100.
    const QRectF box = native::toQt(*this).boundingRect();
    return {tidy(box.x()), tidy(box.y()), tidy(box.width()), tidy(box.height())};
}

} // namespace runtime
