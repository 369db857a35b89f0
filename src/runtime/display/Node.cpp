/*
 * Works out a node's matrices and bounds, carries events up the tree or out to broadcast
 * listeners, and stamps changes with versions. Setters that alter the look end in `changed`, which
 * gives the node and its ancestors the same new number, so a container's version also answers for
 * what lies below it. The broadcast audience is a list of weak entries: a node joins when it gains
 * a fitting listener and is dropped at a later broadcast.
 */
#include "runtime/display/Node.h"

#include "runtime/core/Errors.h"
#include "runtime/display/Container.h"

#include <cmath>

namespace runtime {
namespace {

/// The nodes that listen to a broadcast, in the order they began to.
std::vector<Weak<Node>> s_audience;
/// Shared by all nodes, so that a new node at an old one's address never repeats its version.
std::uint64_t s_lastVersion = 0;

bool wantsBroadcasts(const Node& node)
{
    return node.hasListener(Event::ENTER_FRAME) || node.hasListener(Event::BEFORE_PAINT);
}

} // namespace

Stage* Node::stage()
{
    return m_parent ? m_parent->stage() : nullptr;
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(*this);
}

void Node::setPosition(Point position)
{
    if (std::isfinite(position.x) && std::isfinite(position.y))
        change(m_position, position);
}

void Node::setScale(double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        change(m_scale, {x, y});
}

void Node::setRotation(double degrees)
{
    if (std::isfinite(degrees))
        change(m_rotation, degrees);
}

void Node::setWidth(double width)
{
    // Measured without the node's own matrix, so the old scale plays no part: content 50 wide that
    // is set to 100 gets a scale of 2.
    if (const double natural = bounds().width; natural > 0)
        setScaleX(width / natural);
}

void Node::setHeight(double height)
{
    if (const double natural = bounds().height; natural > 0)
        setScaleY(height / natural);
}

Matrix Node::matrix() const
{
    return Matrix{m_scale.x, 0, 0, m_scale.y}.rotated(m_rotation).translated(m_position.x, m_position.y);
}

Matrix Node::globalMatrix() const
{
    return m_parent ? matrix().then(m_parent->globalMatrix()) : matrix();
}

Point Node::globalToLocal(Point point) const
{
    const auto inverse = globalMatrix().inverted();
    // There is no inverse where the node or an ancestor has a scale of 0; the answer is then the
    // origin.
    return inverse ? inverse->map(point) : Point{};
}

Rect Node::bounds(const Matrix& transform) const
{
    return transform.mapRect(contentBounds());
}

Rect Node::boundsIn(const Node& space) const
{
    // Up the tree where that leads there: it is exact, and works while an ancestor's scale is 0.
    Matrix transform;
    for (const Node* node = this; node; node = node->m_parent) {
        if (node == &space)
            return bounds(transform);
        transform = transform.then(node->matrix());
    }
    // The space is not an ancestor. The transform now leads up to the root, and the inverse leads
    // from there down into the space.
    const auto inverse = space.globalMatrix().inverted();
    return inverse ? bounds(transform.then(*inverse)) : Rect{};
}

void Node::paint(Painter&) const {}

void Node::describe(Scene& scene) const
{
    scene.add(*this);
    if (const Container* container = asContainer())
        for (const auto& child : container->children())
            if (child->m_visible)
                scene.add(*child, {child->matrix(), {child->m_colorTransform, child->m_grey}, child->m_mask});
}

void Node::bubble(Event& event)
{
    // The road is fixed first, because a listener may take the tree apart.
    std::vector<std::shared_ptr<Node>> road;
    // Strong references keep the nodes alive until the event has passed them.
    for (Node* node = this; node; node = node->m_parent)
        road.push_back(Weak<Node>(node).lock());
    for (const auto& node : road)
        if (node && !event.propagationStopped())
            node->deliver(event, *this);
}

void Node::broadcast(std::string_view type)
{
    // Clearing the flag together with the entry lets a dropped node join again later.
    std::erase_if(s_audience, [](const Weak<Node>& member) {
        Node* node = member.get();
        return !node || !(node->m_inAudience = wantsBroadcasts(*node));
    });
    // A copy, because listeners may add to the audience during the loop. Newcomers wait for the
    // next broadcast.
    for (const auto& member : std::vector(s_audience))
        if (const auto node = member.lock())
            runGuarded([&] { node->dispatch(type); });
}

void Node::onListenersChanged(std::string_view)
{
    // The flag keeps a node that listens to both kinds from being listed twice.
    if (!m_inAudience && wantsBroadcasts(*this)) {
        m_inAudience = true;
        s_audience.emplace_back(this);
    }
}

void Node::changed()
{
    ++s_lastVersion;
    for (Node* node = this; node; node = node->m_parent)
        node->m_version = s_lastVersion;
}

void Node::contentChanged()
{
    changed();
    // Moving a node renews only its version; the revision stands for what it draws by itself.
    m_revision = nextRevision();
}

} // namespace runtime
