#pragma once

namespace game {

/// What the tool bar asks of the selector that one of its tools opens: a product list or the colour selector.
class ToolSelector {
public:
    virtual ~ToolSelector() = default;

    virtual bool visible() const = 0;
    /// Opens the selector as its tool shows it.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

} // namespace game
