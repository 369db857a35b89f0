#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"
#include "runtime/paint/Scene.h"

#include <cstdint>

namespace runtime {

class Container;
class Stage;

/// One element of the display tree. Make nodes with `std::make_shared`: a parent owns its children.
class Node : public EventDispatcher, public Drawable, public Artwork {
public:
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    Container* parent() const { return m_parent; }
    /// Null while the node is not on the stage.
    virtual Stage* stage();
    void removeFromParent();

    double x() const { return m_position.x; }
    double y() const { return m_position.y; }
    Point position() const { return m_position; }
    double scaleX() const { return m_scale.x; }
    double scaleY() const { return m_scale.y; }
    /// In degrees, clockwise.
    double rotation() const { return m_rotation; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setScaleX(double factor) { setScale(factor, scaleY()); }
    void setScaleY(double factor) { setScale(scaleX(), factor); }
    /// These three ignore values that are not finite.
    void setPosition(Point position);
    void setScale(double x, double y);
    void setRotation(double degrees);

    /// The size of the bounds in the parent's space. Setting it rescales the node, unless it is empty.
    double width() const { return bounds(matrix()).width; }
    double height() const { return bounds(matrix()).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    double alpha() const { return m_colorTransform.alphaMultiplier; }
    void setAlpha(double alpha) { change(m_colorTransform.alphaMultiplier, alpha); }
    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& transform) { change(m_colorTransform, transform); }
    /// The node and all below it are shown in shades of grey.
    bool grey() const { return m_grey; }
    void setGrey(bool grey) { change(m_grey, grey); }
    /// In the node's own space; nothing outside it is shown or hit.
    const std::optional<Rect>& mask() const { return m_mask; }
    void setMask(const std::optional<Rect>& mask) { change(m_mask, mask); }

    /// Whether the node itself is a target of pointer events. Shapes and bitmaps never are: they count for their
    /// parent.
    bool takesInput() const { return m_takesInput; }
    void setTakesInput(bool takesInput) { m_takesInput = takesInput; }
    /// The pointer shows a hand over this node and all below it.
    bool handCursor() const { return m_handCursor; }
    void setHandCursor(bool handCursor) { m_handCursor = handCursor; }

    /// From the node's space to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    Point globalToLocal(Point point) const;

    /// Around everything in the node, hidden parts included and masks ignored, seen through the transform.
    virtual Rect bounds(const Matrix& transform = {}) const;
    Rect boundsIn(const Node& space) const;

    /// What the node draws by itself, children aside, in its own space.
    virtual Rect contentBounds() const { return {}; }
    virtual bool contentContains(Point point) const { return contentBounds().contains(point); }
    void paint(Painter& painter) const override;
    Rect paintedArea() const override { return contentBounds(); }
    /// Adds what `paint` draws, then the visible children.
    void describe(Scene& scene) const override;
    /// Whether this kind of node can be a pointer target at all.
    virtual bool isInteractive() const { return false; }
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }

    /// Grows whenever the node or anything below it looks different or has moved.
    std::uint64_t version() const { return m_version; }
    /// Changes with every `contentChanged`.
    Revision revision() const override { return m_revision; }

    /// Dispatches the event here, then at each ancestor until it is stopped.
    void bubble(Event& event);

    /// Sends `ENTER_FRAME` or `BEFORE_PAINT` to every node that listens to it.
    static void broadcast(std::string_view type);

protected:
    void onListenersChanged(std::string_view type) override;
    void changed();
    void contentChanged();

private:
    friend class Container;

    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        changed();
    }

    std::string m_name;
    Container* m_parent = nullptr;
    Point m_position;
    Point m_scale{1, 1};
    double m_rotation = 0;
    ColorTransform m_colorTransform;
    std::optional<Rect> m_mask;
    std::uint64_t m_version = 0;
    Revision m_revision = nextRevision();
    bool m_visible = true;
    bool m_grey = false;
    bool m_takesInput = true;
    bool m_handCursor = false;
    bool m_inAudience = false;
};

} // namespace runtime
