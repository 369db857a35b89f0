#pragma once

#include "protocol/messages/Drawing.h"
#include "server/rooms/PackedDrawing.h"
#include "server/rules/Rules.h"

namespace server {

/// The drawing of one turn as a late joiner receives it, within bounds that keep one drawer from swamping the room.
class Sketch {
public:
    explicit Sketch(const Rules::Drawing& bounds) : m_bounds(bounds) {}

    /// False when the line is out of bounds; then it is neither kept nor to be passed on.
    bool add(const protocol::drawing::LineDraw& line);
    bool add(const protocol::drawing::StencilDraw& stencil);
    /// The background stays.
    void clear() { m_drawing.clear(); }
    void setBackground(int background) { m_background = background; }
    int background() const { return m_background; }

    protocol::drawing::InRoundJoin replay(double secondsLeft, int hardness, int drawerId) const;

private:
    Rules::Drawing m_bounds;
    PackedDrawing m_drawing;
    int m_stencils = 0;
    double m_strokeLength = 0;
    int m_background = 0;
};

} // namespace server
