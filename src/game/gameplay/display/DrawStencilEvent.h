#pragma once

#include "runtime/core/Event.h"
#include "runtime/geometry/Geometry.h"

namespace game {

/// A stencil was placed: `a` and `d` are its width and height, `tx` and `ty` its press point, all in canvas units.
class DrawStencilEvent : public runtime::Event {
public:
    static constexpr std::string_view DRAW_STENCIL_EVENT = "drawstencilevent";

    DrawStencilEvent(std::string_view type, int stencilID, const runtime::Matrix& matrix)
        : Event(type), m_stencilID(stencilID), m_matrix(matrix)
    {
    }

    int stencilID() const { return m_stencilID; }
    const runtime::Matrix& matrix() const { return m_matrix; }

private:
    int m_stencilID;
    runtime::Matrix m_matrix;
};

} // namespace game
