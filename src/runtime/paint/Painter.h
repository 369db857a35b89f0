#pragma once

#include "runtime/paint/Path.h"
#include "runtime/paint/Style.h"

#include <functional>

class QPainter;

namespace runtime {

class Surface;

/// What an artwork paints with, in its own coordinates and always smoothed.
class Painter {
public:
    explicit Painter(QPainter& native);

    void fill(const Path& path, const Fill& fill);
    void stroke(const Path& path, const LineStyle& style);
    void write(const Lettering& lettering);
    void draw(const Surface& picture, const Rect& target);
    /// Runs `paint` with everything outside the path cut off.
    void clipped(const Path& path, const std::function<void()>& paint);

    /// From the artwork's coordinates to the target's pixels.
    Matrix matrix() const;
    /// Runs `paint` with `matrix` applied before the present transform.
    void transformed(const Matrix& matrix, const std::function<void()>& paint);

    /// For the runtime's own text layout.
    QPainter& native() { return m_native; }

private:
    QPainter& m_native;
};

} // namespace runtime
