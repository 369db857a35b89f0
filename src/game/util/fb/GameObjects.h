#pragma once

namespace game {

/// The kinds of things that timeline actions are done to.
struct GameObjects {
    static constexpr auto WORD = "word";
    static constexpr auto CANVAS = "canvas";
    static constexpr auto ROOM = "room";
    static constexpr auto AVATAR = "avatar";
    static constexpr auto CLOCK = "clock";
    static constexpr auto BRUSH = "brush";
    static constexpr auto SHAPE = "shape";
};

} // namespace game
