#pragma once

#include <string>
#include <string_view>

namespace runtime {

class EventDispatcher;

/// Something that happened, named by its type. Derive from it to carry data.
class Event {
public:
    /// To every node that listens, on the stage or not, once per frame.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// To every node that listens, just before the window repaints; input can cause that between frames.
    static constexpr std::string_view BEFORE_PAINT = "beforePaint";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CLOSE = "close";

    explicit Event(std::string_view type) : m_type(type) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    /// Where the event was dispatched; for a relayed event, the one who relayed it.
    EventDispatcher* target() const { return m_target; }
    /// Whose listener is running: the target, or one of its ancestors while the event bubbles.
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    /// The event goes no further up the display tree; the current node's other listeners still run.
    void stopPropagation() { m_stopped = true; }
    bool propagationStopped() const { return m_stopped; }

private:
    friend class EventDispatcher;

    std::string m_type;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_stopped = false;
};

} // namespace runtime
