#pragma once

#include "protocol/messages/Layout.h"

// What the drawer sends and the room relays. Coordinates are shares of the drawing area's width or height.
namespace protocol::drawing {

/// `ms` counts from the press, so 0 begins a stroke. Brush -1 is the eraser.
struct LineDraw {
    static constexpr std::string_view TYPE = "lineDraw";
    double ms = 0;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::uint32_t color = 0;
    double relativeSize = 0;
    int brush = 0;
    double size = 0;
};

struct StencilDraw {
    static constexpr std::string_view TYPE = "stencilDraw";
    int stencil = 0;
    double a = 0;
    double d = 0;
    double tx = 0;
    double ty = 0;
};

struct SetBackground {
    static constexpr std::string_view TYPE = "setBackground";
    int background = 0;
};

struct Clear {
    static constexpr std::string_view TYPE = "clear";
};

/// Unlike a live line, it carries only the size in canvas units.
struct RecordedLine {
    int tag = 0;
    double ms = 0;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::uint32_t color = 0;
    double size = 0;
    int brush = 0;
};

struct RecordedStencil {
    int tag = 1;
    StencilDraw stencil;
};

/// The picture so far, for a player who joins during a turn.
struct InRoundJoin {
    static constexpr std::string_view TYPE = "inroundjoin";
    double secondsLeft = 0;
    int hardness = 0;
    int drawerId = 0;
    std::vector<std::variant<RecordedLine, RecordedStencil>> elements;
};

} // namespace protocol::drawing
