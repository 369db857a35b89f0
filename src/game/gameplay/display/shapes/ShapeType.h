#pragma once

namespace game {

/// The shapes that the shape tracer can trace.
struct ShapeType {
    static constexpr int CIRCLE = 0;
    static constexpr int SQUARE = 1;
    static constexpr int TRIANGLE = 2;
    static constexpr int LINE = 3;
};

} // namespace game
