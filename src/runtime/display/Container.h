#pragma once

#include "runtime/display/Node.h"

namespace runtime {

/// A node that owns others and shows them back to front.
class Container : public Node {
public:
    ~Container() override;

    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The backmost direct child of that name, or null.
    std::shared_ptr<Node> childNamed(std::string_view name) const;
    /// -1 when the node is not a direct child.
    int indexOf(const Node& child) const;
    /// Whether the node is this one or lies below it.
    bool contains(const Node& node) const;

    /// Puts the node on top, taking it from wherever it was.
    void addChild(std::shared_ptr<Node> child);
    void addChildAt(std::shared_ptr<Node> child, int index);
    /// Does nothing when the node is not a direct child.
    void removeChild(Node& child);
    void removeChildAt(int index);
    void removeAllChildren();
    void swapChildren(const Node& first, const Node& second);

    /// When false, whatever is hit below this container counts as a hit on the container itself.
    bool childrenTakeInput() const { return m_childrenTakeInput; }
    void setChildrenTakeInput(bool takeInput) { m_childrenTakeInput = takeInput; }

    Rect bounds(const Matrix& transform = {}) const override;
    bool isInteractive() const override { return true; }
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

private:
    void detach(Node& child);

    std::vector<std::shared_ptr<Node>> m_children;
    bool m_childrenTakeInput = true;
};

} // namespace runtime
