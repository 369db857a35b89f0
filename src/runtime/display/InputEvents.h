#pragma once

#include "runtime/core/Event.h"
#include "runtime/geometry/Geometry.h"

namespace runtime {

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// What a mouse, finger or pen did. All kinds but the two rolls bubble up to the stage.
class PointerEvent : public Event {
public:
    static constexpr std::string_view PRESS = "press";
    static constexpr std::string_view RELEASE = "release";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view OVER = "over";
    static constexpr std::string_view OUT = "out";
    /// The pointer entered or left a node together with everything below it.
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";

    using Event::Event;

    /// In the stage's space; `Node::globalToLocal` gives any other.
    Point position;
    bool pressed = false;
    Modifiers modifiers;
};

enum class Key { Other, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// A key went down or up. It bubbles from the focused node to the stage.
class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    using Event::Event;

    Key key = Key::Other;
    /// What the key types; with the control key, its plain letter.
    std::string text;
    Modifiers modifiers;
};

/// Implemented by nodes that edit text while they have the focus.
class KeyReceiver {
public:
    virtual ~KeyReceiver() = default;

    /// After the key-down listeners, for whichever node has the focus by then.
    virtual void receiveKey(const KeyEvent& event) = 0;
    /// From an input method.
    virtual void receiveText(std::string_view text) = 0;
    /// What an input method is composing, to be shown until it commits; empty once it has stopped.
    virtual void receiveComposition(std::string_view /*text*/) {}
};

} // namespace runtime
