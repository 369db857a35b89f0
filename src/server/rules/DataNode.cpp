/*
 * Turns a TOML file into a tree of nodes that copy their values, so the parser's own tree can go
 * once loading ends. Each node keeps its file, line and path, and the typed getters check type and
 * range on reading and throw DataError with that place. Tables and lists keep their contents as
 * child nodes; callers reach these by key or through items, then call the getter for the type they
 * expect.
 */
#include "server/rules/DataNode.h"

#include <algorithm>
#include <fmt/format.h>
#include <toml++/toml.h>

namespace server {

struct DataNodeBuilder {
    const std::string& file;

    DataNode build(const toml::node& source, const std::string& path) const
    {
        DataNode node;
        // For the first gold pack's amount the path grows from "packs" to "packs.gold",
        // "packs.gold[0]" and "packs.gold[0].amount"; fail() puts the problem behind it.
        node.m_place = fmt::format("{}:{}: {}", file, source.source().begin.line, path.empty() ? "top level" : path);
        node.m_value = valueOf(source);
        if (const auto* table = source.as_table()) {
            for (const auto& [key, child] : *table) {
                node.m_children.push_back(
                    build(child, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key.str())));
                // Only a table's children get a key; the root and list entries keep an empty one.
                node.m_children.back().m_key = key.str();
            }
        } else if (const auto* list = source.as_array()) {
            // The number of children so far is the index of the next one, from 0.
            for (const auto& child : *list)
                node.m_children.push_back(build(child, fmt::format("{}[{}]", path, node.m_children.size())));
        }
        return node;
    }

    static decltype(DataNode::m_value) valueOf(const toml::node& source)
    {
        switch (source.type()) {
        case toml::node_type::table:
            return DataNode::Shape::Table;
        case toml::node_type::array:
            return DataNode::Shape::List;
        case toml::node_type::integer:
            return source.as_integer()->get();
        case toml::node_type::floating_point:
            return source.as_floating_point()->get();
        case toml::node_type::boolean:
            return source.as_boolean()->get();
        case toml::node_type::string:
            return source.as_string()->get();
        // Dates and times end here, and every typed getter refuses them.
        default:
            return DataNode::Shape::Other;
        }
    }
};

DataNode DataNode::load(const std::string& file)
{
    try {
        return DataNodeBuilder{file}.build(toml::parse_file(file), "");
    } catch (const toml::parse_error& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
    }
}

// Tables merge key by key, while a list or single value is replaced whole. The replacement brings
// its own place along, so a later fault names the file it came from. A value given where a table
// stands fails in the nested call, which asks for a table.
void DataNode::overlay(const DataNode& changes)
{
    for (const DataNode& change : changes.entries()) {
        const auto target = std::ranges::find(m_children, change.m_key, &DataNode::m_key);
        if (target == m_children.end())
            change.fail("is not a known key");
        if (target->is(Shape::Table))
            target->overlay(change);
        else
            *target = change;
    }
}

const DataNode& DataNode::operator[](std::string_view key) const
{
    if (const DataNode* child = find(key))
        return *child;
    fail(fmt::format("lacks the key \"{}\"", key));
}

// Null means that the key is absent; a node that is no table is still a fault.
const DataNode* DataNode::find(std::string_view key) const
{
    const auto child = std::ranges::find(entries(), key, &DataNode::m_key);
    return child == m_children.end() ? nullptr : &*child;
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const DataNode& child : entries()) {
        if (std::ranges::find(keys, child.m_key) == keys.end())
            child.fail("is not a known key");
    }
}

const std::vector<DataNode>& DataNode::entries() const
{
    if (!is(Shape::Table))
        fail("must be a table");
    return m_children;
}

const std::vector<DataNode>& DataNode::items(std::size_t least, std::size_t most) const
{
    if (!is(Shape::List))
        fail("must be a list");
    if (m_children.size() < least)
        fail(fmt::format("must have at least {} entries", least));
    if (m_children.size() > most)
        fail(fmt::format("must have at most {} entries", most));
    return m_children;
}

int DataNode::integer(int least, int most) const
{
    const auto* value = std::get_if<std::int64_t>(&m_value);
    // Compared as 64 bits before the cast, so 3000000000 is refused, not cut short. A value
    // written 3.0 is refused too, being a real number.
    if (!value || *value < least || *value > most)
        fail(fmt::format("must be a whole number from {} to {}", least, most));
    return static_cast<int>(*value);
}

double DataNode::number(double least, double most) const
{
    const auto inRange = [&](double value) { return value >= least && value <= most; };
    if (const auto* real = std::get_if<double>(&m_value); real && inRange(*real))
        return *real;
    // TOML reads a price written 2 as an integer, so whole numbers are taken too.
    if (const auto* whole = std::get_if<std::int64_t>(&m_value); whole && inRange(static_cast<double>(*whole)))
        return static_cast<double>(*whole);
    fail(fmt::format("must be a number from {} to {}", least, most));
}

bool DataNode::flag() const
{
    if (const auto* value = std::get_if<bool>(&m_value))
        return *value;
    fail("must be true or false");
}

const std::string& DataNode::text() const
{
    if (const auto* value = std::get_if<std::string>(&m_value); value && !value->empty())
        return *value;
    fail("must be a text that is not empty");
}

std::vector<int> DataNode::integers(std::size_t least, std::size_t most) const
{
    std::vector<int> values;
    for (const DataNode& item : items(least, most))
        values.push_back(item.integer());
    return values;
}

void DataNode::fail(std::string_view problem) const
{
    throw DataError(fmt::format("{} {}", m_place, problem));
}

bool DataNode::is(Shape shape) const
{
    const auto* own = std::get_if<Shape>(&m_value);
    return own && *own == shape;
}

} // namespace server
