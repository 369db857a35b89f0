#pragma once

#include <optional>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    bool operator==(const Point&) const = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    /// The smallest rectangle around both; a rectangle with neither width nor height counts as nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// This transform followed by `next`. The three below append a step in the same way.
    Matrix then(const Matrix& next) const;
    Matrix scaled(double x, double y) const { return then({x, 0, 0, y, 0, 0}); }
    Matrix translated(double x, double y) const { return {a, b, c, d, tx + x, ty + y}; }
    Matrix rotated(double degrees) const;
    /// Nothing when the transform flattens the plane.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect mapRect(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace runtime
