/*
 * Turns pointer, key and frame input into events on the display tree. A press, move or release
 * first records the pointer, moves a dragged node and updates the hovered path, and only then
 * sends its own event to the frontmost node that takes input there. Keys go to the focused node,
 * or to the stage when there is none, and a key press then reaches the focused text editor.
 * Listeners may change the tree at each step, so nodes are remembered weakly, held while in use
 * and looked up again after events.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Errors.h"
#include "runtime/display/Clip.h"

#include <algorithm>

namespace runtime {
namespace {

/// The point in the node's own space, unless the node is hidden, flat or masked there.
std::optional<Point> enter(const Node& node, Point inParent)
{
    const auto inverse = node.visible() ? node.matrix().inverted() : std::nullopt;
    if (!inverse)
        return std::nullopt;
    const Point point = inverse->map(inParent);
    return !node.mask() || node.mask()->contains(point) ? std::optional(point) : std::nullopt;
}

// Children count here whether or not they take input, because the question is about the whole area
// of one node.
bool covers(const Node& node, Point inParent)
{
    const auto point = enter(node, inParent);
    if (!point)
        return false;
    const auto* container = node.asContainer();
    const auto childCovers = [&point](const auto& child) { return covers(*child, *point); };
    return node.contentContains(*point) || (container && std::ranges::any_of(container->children(), childCovers));
}

/// The frontmost taker of input at the point. What takes none lets the pointer through to what lies behind it.
Node* findTarget(Node& node, Point inParent)
{
    auto* container = node.asContainer();
    // A leaf, or a container that keeps input from its children, answers as one piece.
    if (!container || !container->childrenTakeInput())
        return node.takesInput() && covers(node, inParent) ? &node : nullptr;
    const auto point = enter(node, inParent);
    if (!point)
        return nullptr;
    // The last child is drawn on top, so the search starts there.
    for (int index = container->childCount() - 1; index >= 0; --index) {
        Node* target = findTarget(*container->children()[index], *point);
        if (target && target->isInteractive())
            return target;
        // A shape that was hit stands for this container. If the container takes no input, the
        // search goes on to the children behind.
        if (target && node.takesInput())
            return &node;
    }
    // The container's own content lies behind its children, so it comes last.
    return node.takesInput() && node.contentContains(*point) ? &node : nullptr;
}

bool lists(const std::vector<Weak<Node>>& nodes, const Node* node)
{
    return std::ranges::any_of(nodes, [node](const Weak<Node>& listed) { return listed == node; });
}

} // namespace

void Stage::resize(int width, int height)
{
    m_width = width;
    m_height = height;
    changed();
    runGuarded([this] { dispatch(Event::RESIZE); });
}

void Stage::setFullScreen(bool fullScreen)
{
    if (std::exchange(m_fullScreen, fullScreen) != fullScreen)
        dispatch(Event::FULL_SCREEN);
}

void Stage::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

Node* Stage::focus()
{
    Node* node = m_focus.get();
    // A node that has left the stage stays recorded but does not count as focused.
    return node && node->stage() == this ? node : nullptr;
}

void Stage::setFocus(Node* node)
{
    if (m_focus == node)
        return;
    Event out(Event::FOCUS_OUT);
    Event in(Event::FOCUS_IN);
    // The new focus is recorded first, so listeners of the old node that ask for the focus get the
    // new one.
    if (const auto old = std::exchange(m_focus, node).lock())
        old->bubble(out);
    // A listener may have moved the focus or destroyed the node. The record then no longer
    // matches, and the node is not touched.
    if (node && m_focus == node)
        node->bubble(in);
}

std::shared_ptr<Node> Stage::targetAt(Point point)
{
    Node* target = findTarget(*this, point);
    // Where nothing else takes input, the stage itself is the target.
    return Weak<Node>(target ? target : this).lock();
}

bool Stage::showsHandCursor() const
{
    return std::ranges::any_of(m_hovered, [](const Weak<Node>& node) { return node && node->handCursor(); });
}

void Stage::startDrag(Node& node, std::optional<Rect> limits)
{
    m_dragged = &node;
    m_dragLimits = limits;
    // Kept in the parent's space: a node at 100 that is grabbed at 130 has the offset -30, and a
    // pointer at 150 then puts it at 120.
    m_dragOffset = node.position() - (node.parent() ? node.parent()->globalToLocal(m_pointer) : m_pointer);
}

void Stage::pointerPress(Point point, Modifiers modifiers)
{
    const auto target = trackPointer(point, modifiers);
    m_pressed = true;
    m_pressTarget = target;
    // Pressing a node that does not edit text clears the focus.
    runGuarded([&] { setFocus(dynamic_cast<KeyReceiver*>(target.get()) ? target.get() : nullptr); });
    sendPointer(*target, PointerEvent::PRESS);
}

void Stage::pointerMove(Point point, Modifiers modifiers)
{
    sendPointer(*trackPointer(point, modifiers), PointerEvent::MOVE);
}

void Stage::pointerRelease(Point point, Modifiers modifiers)
{
    const auto target = trackPointer(point, modifiers);
    // Cleared between tracking and sending: hover events caused by this release still say pressed,
    // while the release and the click do not.
    m_pressed = false;
    // A click needs press and release on the same node. Clearing the press target makes each press
    // count at most once.
    const bool clicked = std::exchange(m_pressTarget, nullptr) == target.get();
    sendPointer(*target, PointerEvent::RELEASE);
    // A release listener may have taken the target off the stage, and then there is no click.
    if (clicked && target->stage())
        sendPointer(*target, PointerEvent::CLICK);
}

void Stage::pointerLeave()
{
    if (!m_pressed)
        hover(nullptr);
}

void Stage::keyDown(Key key, std::string text, Modifiers modifiers)
{
    const auto event = sendKey(KeyEvent::KEY_DOWN, key, std::move(text), modifiers);
    // The lock keeps the receiver alive while it handles the key, even if that removes it from the
    // tree.
    if (const auto receiver = Weak(dynamic_cast<KeyReceiver*>(focus())).lock())
        runGuarded([&] { receiver->receiveKey(event); });
}

void Stage::keyUp(Key key, std::string text, Modifiers modifiers)
{
    sendKey(KeyEvent::KEY_UP, key, std::move(text), modifiers);
}

void Stage::commitText(std::string_view text)
{
    if (const auto receiver = Weak(dynamic_cast<KeyReceiver*>(focus())).lock())
        runGuarded([&] { receiver->receiveText(text); });
}

void Stage::composeText(std::string_view text)
{
    if (const auto receiver = Weak(dynamic_cast<KeyReceiver*>(focus())).lock())
        runGuarded([&] { receiver->receiveComposition(text); });
}

void Stage::runFrame()
{
    // Clips advance first, so frame listeners find the children of the new frame.
    Clip::advanceAll();
    broadcast(Event::ENTER_FRAME);
    // Nodes may have moved under a resting pointer. An empty list means that it is over nothing,
    // so its old position must not bring hovering back.
    if (!m_hovered.empty())
        hover(targetAt(m_pointer));
}

std::shared_ptr<Node> Stage::trackPointer(Point point, Modifiers modifiers)
{
    m_pointer = point;
    m_modifiers = modifiers;
    // Dragging comes before hovering, so that the dragged node is looked for at its new place.
    drag();
    hover(targetAt(point));
    // Looked up again, because the listeners of hovering may have changed the tree.
    return targetAt(point);
}

void Stage::hover(const std::shared_ptr<Node>& target)
{
    std::vector<Weak<Node>> entered;
    for (Node* node = target.get(); node; node = node->parent())
        entered.emplace_back(node);
    // Stored before the events go out and before the early return, since the same target may have
    // other ancestors by now.
    const auto left = std::exchange(m_hovered, entered);
    const auto oldTarget = left.empty() ? nullptr : left.front().lock();
    if (oldTarget == target)
        return;

    // Nodes on both paths are skipped: going from one child to its sibling rolls out of the first
    // and over the second, while their parent hears nothing.
    const auto roll = [this](const auto& nodes, const auto& except, std::string_view type) {
        for (const auto& listed : nodes)
            if (const auto node = listed.lock(); node && !lists(except, node.get()))
                runGuarded([&] { node->dispatch(pointerEvent(type)); });
    };
    if (oldTarget)
        sendPointer(*oldTarget, PointerEvent::OUT);
    roll(left, entered, PointerEvent::ROLL_OUT);
    // Entering is told from the outermost node inwards, the reverse of leaving.
    roll(std::vector(entered.rbegin(), entered.rend()), left, PointerEvent::ROLL_OVER);
    if (target)
        sendPointer(*target, PointerEvent::OVER);
}

void Stage::drag()
{
    Node* node = m_dragged.get();
    if (!node || !node->parent())
        return;
    Point position = node->parent()->globalToLocal(m_pointer) + m_dragOffset;
    // The limits hold the node's position, not its edges: between 0 and 100, a position of 130
    // becomes 100 however wide the node is.
    if (const auto& limits = m_dragLimits)
        position = {std::max(limits->x, std::min(position.x, limits->right())),
                    std::max(limits->y, std::min(position.y, limits->bottom()))};
    node->setPosition(position);
}

PointerEvent Stage::pointerEvent(std::string_view type) const
{
    PointerEvent event(type);
    event.position = m_pointer;
    event.pressed = m_pressed;
    event.modifiers = m_modifiers;
    return event;
}

void Stage::sendPointer(Node& target, std::string_view type)
{
    auto event = pointerEvent(type);
    runGuarded([&] { target.bubble(event); });
}

KeyEvent Stage::sendKey(std::string_view type, Key key, std::string text, Modifiers modifiers)
{
    KeyEvent event(type);
    event.key = key;
    event.text = std::move(text);
    event.modifiers = modifiers;
    runGuarded([&] { (focus() ? focus() : this)->bubble(event); });
    return event;
}

} // namespace runtime
