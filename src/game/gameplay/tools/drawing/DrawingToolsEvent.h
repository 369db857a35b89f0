/*
 * Carries a press on a tool button from the view to its listeners. The two type strings tell a
 * selection from a deselection, while the fields, which have no setters, hold the tool, the item
 * and an optional extra value.
 */
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace game {

/// A tool button of the tool bar was pressed: the tool and the item that its icon shows.
class DrawingToolsEvent : public runtime::Event {
public:
    static constexpr std::string_view TOOL_SELECTED = "toolSelected";
    static constexpr std::string_view TOOL_DESELECTED = "toolDeselected";

    // Items count from 0: an icon on frame 3 arrives as item 2. The view passes -1 for a tool
    // without icon, not the default 0.
    DrawingToolsEvent(std::string_view type, std::int32_t toolType, std::int32_t toolItem = 0, runtime::Value data = {})
        : Event(type), m_toolType(toolType), m_toolItem(toolItem), m_data(std::move(data))
    {
    }

    std::int32_t toolType() const { return m_toolType; }
    std::int32_t toolItem() const { return m_toolItem; }
    const runtime::Value& data() const { return m_data; }
    DrawingToolsEvent clone() const { return DrawingToolsEvent(type(), m_toolType, m_toolItem, m_data); }
    std::string toString() const
    {
        return fmt::format(R"([DrawingToolsEvent type="{}" toolType={} toolItem={} data={}])", type(), m_toolType,
                           m_toolItem, m_data.toJson());
    }

private:
    std::int32_t m_toolType;
    std::int32_t m_toolItem;
    runtime::Value m_data;
};

} // namespace game
