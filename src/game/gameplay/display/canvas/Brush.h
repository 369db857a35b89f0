#pragma once

#include "game/gameplay/display/canvas/Stroke.h"

#include <optional>
#include <vector>

namespace game {

/// Cuts the path of a stroke into pieces at a spacing that grows with its size, and draws them when the canvas
/// commits.
class Brush {
public:
    /// Paints in black until its colour is set, whatever the transform given.
    explicit Brush(StrokeKind kind, const runtime::Drawable* skin = nullptr,
                   std::optional<runtime::ColorTransform> colors = std::nullopt, double size = 4,
                   runtime::Blend blend = runtime::Blend::Normal);

    /// Draws the pending pieces with the size, colours and blending of now; false when there were none.
    bool drawCanvas(ICanvas& canvas);
    /// Starts a stroke with a piece at the point itself.
    void moveTo(double x, double y);
    /// False when there is no stroke or the point is nearer than the spacing, which leaves the current point.
    bool lineTo(double x, double y);
    /// Drops the pending pieces and the current point; the pool stays.
    void reset();

    runtime::ColorTransform& colorTransform() { return m_color; }
    const runtime::ColorTransform& colorTransform() const { return m_color; }
    void setColorTransform(const runtime::ColorTransform& colors) { m_color = colors; }
    double size() const { return m_size; }
    void setSize(double size) { m_size = size; }
    const std::optional<runtime::Point>& currentPoint() const { return m_previousPoint; }
    runtime::Blend blendMode() const { return m_blendMode; }
    void setBlendMode(runtime::Blend blend) { m_blendMode = blend; }
    /// How many pieces the pool has ever needed at once.
    std::size_t poolSize() const { return m_strokes.size(); }

private:
    double strokeSeparation() const;
    void addStroke(runtime::Point begin, runtime::Point end);

    std::optional<runtime::Point> m_previousPoint;
    const runtime::Drawable* m_skin;
    StrokeKind m_strokeType;
    runtime::ColorTransform m_color;
    double m_size;
    std::size_t m_minIndex = 0;
    std::size_t m_currentIndex = 0;
    runtime::Blend m_blendMode;
    std::vector<std::unique_ptr<Stroke>> m_strokes;
};

} // namespace game
