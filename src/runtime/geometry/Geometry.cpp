/*
 * Combines rectangles and affine matrices without changing its operands; chained transforms go
 * through `then`, which applies the left one first.
 */
#include "runtime/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

double Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const
{
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 give 10 - 20 =
    // -10. These, and ones that merely touch, become the default rectangle.
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return shared.isEmpty() ? Rect{} : shared;
}

Matrix Matrix::then(const Matrix& next) const
{
    // The joint translation is the place to which `next` takes this transform's own origin.
    const Point origin = next.map({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::rotated(double degrees) const
{
    if (degrees == 0)
        return *this;
    const double radians = degrees * std::numbers::pi / 180;
    return then({std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0});
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Refuses zero, NaN, infinite and subnormal determinants; dividing by a subnormal one could
    // overflow.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Rect Matrix::mapRect(const Rect& rect) const
{
    // Maps one corner and the two sides from it; sides that point left or up pull the corner
    // along. Mirrored by a = -1, a rectangle from 0 to 10 gets x = -10 and width 10.
    const Point origin = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace runtime
