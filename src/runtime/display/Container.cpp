/*
 * Keeps both halves of each parent link in step: the owning list in the container and the plain
 * back pointer in the child. A child that moves or is removed goes through `detach`, which marks
 * the old parent and its ancestors as changed. Listeners are told only after that, so they find
 * the tree in its new state. Stage events go out only when a child crosses the stage's border, not
 * when it moves about within it.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

namespace runtime {
namespace {

/// Tells a subtree, parents first, that it came onto the stage or left it.
void announce(const std::shared_ptr<Node>& node, bool onStage)
{
    // Listed first: a child that a listener adds hears of the stage from its own adding.
    const auto children = node->asContainer() ? node->asContainer()->children() : std::vector<std::shared_ptr<Node>>();
    // A listener called earlier may have moved the node again, and an event that no longer holds
    // is skipped.
    if ((node->stage() != nullptr) == onStage)
        node->dispatch(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    for (const auto& child : children)
        announce(child, onStage);
}

} // namespace

Container::~Container()
{
    // Children can outlive the container through other shared pointers, and would be left pointing
    // at freed memory.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

std::shared_ptr<Node> Container::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_children, [name](const auto& child) { return child->name() == name; });
    // Unnamed nodes have the empty name, so a search for it must not return the first of them.
    return name.empty() || found == m_children.end() ? nullptr : *found;
}

int Container::indexOf(const Node& child) const
{
    const auto found = std::ranges::find_if(m_children, [&child](const auto& own) { return own.get() == &child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool Container::contains(const Node& node) const
{
    return &node == this || (node.parent() && contains(*node.parent()));
}

void Container::addChild(std::shared_ptr<Node> child)
{
    addChildAt(std::move(child), childCount());
}

void Container::addChildAt(std::shared_ptr<Node> child, int index)
{
    if (!child)
        throw std::invalid_argument("No node to add");
    if (index < 0 || index > childCount())
        throw std::out_of_range("A node was added at an index out of range");
    if (child->asContainer() && child->asContainer()->contains(*this))
        throw std::invalid_argument("A node cannot be added below itself");

    // Read before detaching, since a child on the move has no stage in between.
    const bool wasOnStage = child->stage() != nullptr;
    if (child->m_parent)
        child->m_parent->detach(*child);
    // Clamped again, because the child may just have left this same container. With three
    // children, adding the first at 3 leaves two after detaching, so it goes in at 2, on top.
    m_children.insert(m_children.begin() + std::min(index, childCount()), child);
    child->m_parent = this;
    child->changed();
    if (wasOnStage != (stage() != nullptr))
        announce(child, !wasOnStage);
}

void Container::removeChild(Node& child)
{
    if (child.m_parent == this)
        removeChildAt(indexOf(child));
}

void Container::removeChildAt(int index)
{
    if (index < 0 || index >= childCount())
        throw std::out_of_range("A node was removed at an index out of range");
    // This copy keeps the child alive until its listeners have been told.
    const auto child = m_children[index];
    detach(*child);
    if (stage())
        announce(child, false);
}

void Container::removeAllChildren()
{
    // Counted anew each time, because listeners may change the list meanwhile.
    while (!m_children.empty())
        removeChildAt(childCount() - 1);
}

void Container::swapChildren(const Node& first, const Node& second)
{
    if (first.parent() != this || second.parent() != this)
        throw std::invalid_argument("Only a container's own children can be swapped");
    std::swap(m_children[indexOf(first)], m_children[indexOf(second)]);
    changed();
}

Rect Container::bounds(const Matrix& transform) const
{
    Rect all = Node::bounds(transform);
    for (const auto& child : m_children)
        all = all.united(child->bounds(child->matrix().then(transform)));
    return all;
}

void Container::detach(Node& child)
{
    child.m_parent = nullptr;
    // This may drop the last reference, so callers hold their own, and the child is not touched
    // afterwards.
    m_children.erase(m_children.begin() + indexOf(child));
    changed();
}

} // namespace runtime
