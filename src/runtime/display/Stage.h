#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace runtime {

/// The root of the display tree, which turns the window's input into events. Make it with `std::make_shared`.
class Stage : public Container {
public:
    Stage* stage() override { return this; }

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    /// Dispatches `Event::RESIZE`.
    void resize(int width, int height);

    /// What the game has asked for; the window follows `Event::FULL_SCREEN`, which a change dispatches.
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    /// The size of the screen that the window is on; the stage's own until the window reports one.
    int screenWidth() const { return m_screenWidth.value_or(m_width); }
    int screenHeight() const { return m_screenHeight.value_or(m_height); }
    void setScreenSize(int width, int height);

    /// Null when no node on the stage has the keyboard focus.
    Node* focus();
    void setFocus(Node* node);

    Point pointerPosition() const { return m_pointer; }
    /// The node that a press at this point would reach; the stage itself when there is no other.
    std::shared_ptr<Node> targetAt(Point point);
    bool showsHandCursor() const;

    /// The node follows the pointer, with its position kept within a rectangle of its parent's space.
    void startDrag(Node& node, std::optional<Rect> limits = std::nullopt);
    void stopDrag() { m_dragged = nullptr; }

    // What the window reports.
    void pointerPress(Point point, Modifiers modifiers = {});
    void pointerMove(Point point, Modifiers modifiers = {});
    void pointerRelease(Point point, Modifiers modifiers = {});
    void pointerLeave();
    void keyDown(Key key, std::string text = {}, Modifiers modifiers = {});
    void keyUp(Key key, std::string text = {}, Modifiers modifiers = {});
    void commitText(std::string_view text);
    void composeText(std::string_view text);

    /// One frame event: clips advance, `ENTER_FRAME` goes out, and hover follows what moved under the pointer.
    void runFrame();

private:
    std::shared_ptr<Node> trackPointer(Point point, Modifiers modifiers);
    void hover(const std::shared_ptr<Node>& target);
    void drag();
    PointerEvent pointerEvent(std::string_view type) const;
    void sendPointer(Node& target, std::string_view type);
    KeyEvent sendKey(std::string_view type, Key key, std::string text, Modifiers modifiers);

    int m_width = 0;
    int m_height = 0;
    bool m_fullScreen = false;
    std::optional<int> m_screenWidth;
    std::optional<int> m_screenHeight;
    Point m_pointer;
    Modifiers m_modifiers;
    bool m_pressed = false;
    /// The node under the pointer, then its ancestors; empty while the pointer is elsewhere.
    std::vector<Weak<Node>> m_hovered;
    Weak<Node> m_pressTarget;
    Weak<Node> m_focus;
    Weak<Node> m_dragged;
    Point m_dragOffset;
    std::optional<Rect> m_dragLimits;
};

} // namespace runtime
