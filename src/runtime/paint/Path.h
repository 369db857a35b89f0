#pragma once

#include "runtime/geometry/Geometry.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace runtime {

/// An outline made of straight lines and curves.
class Path {
public:
    enum class Verb { Move, Line, Cubic, Close };

    struct Step {
        Verb verb;
        /// A curve's two control points and its end; the other verbs use only the last.
        std::array<Point, 3> points;
    };

    static Path line(Point from, Point to);
    static Path rectangle(const Rect& rect, double cornerRadius = 0);
    static Path ellipse(const Rect& rect);
    static Path polygon(std::span<const Point> corners);
    /// Reads the "d" attribute of an SVG path; throws `std::invalid_argument` when it is malformed.
    static Path parse(std::string_view data);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point first, Point second, Point end);
    /// An arc of the ellipse with these radii, turned by `degrees`, from the current point to `end`.
    Path& arcTo(Point radii, double degrees, bool large, bool clockwise, Point end);
    Path& close();

    const std::vector<Step>& steps() const { return m_steps; }
    Point currentPoint() const { return m_steps.empty() ? Point{} : m_steps.back().points[2]; }
    Path mapped(const Matrix& matrix) const;
    Rect bounds() const;

private:
    std::vector<Step> m_steps;
    Point m_start;
};

} // namespace runtime
