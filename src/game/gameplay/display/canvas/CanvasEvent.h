#pragma once

#include "runtime/core/Event.h"
#include "runtime/geometry/Geometry.h"

#include <optional>

namespace game {

/// A stroke began, went on by one accepted segment, or ended; points are in canvas units.
class CanvasEvent : public runtime::Event {
public:
    static constexpr std::string_view MOVED_BRUSH = "movedBrush";
    static constexpr std::string_view LIFT_BRUSH = "liftBrush";
    static constexpr std::string_view DROP_BRUSH = "dropBrush";

    explicit CanvasEvent(std::string_view type, std::optional<runtime::Point> begin = std::nullopt,
                         std::optional<runtime::Point> end = std::nullopt)
        : Event(type), m_beginPoint(begin), m_endPoint(end)
    {
    }

    /// A new event of the same type with the same points, for relaying.
    CanvasEvent clone() const { return CanvasEvent(type(), m_beginPoint, m_endPoint); }

    const std::optional<runtime::Point>& beginPoint() const { return m_beginPoint; }
    const std::optional<runtime::Point>& endPoint() const { return m_endPoint; }

private:
    std::optional<runtime::Point> m_beginPoint;
    std::optional<runtime::Point> m_endPoint;
};

} // namespace game
