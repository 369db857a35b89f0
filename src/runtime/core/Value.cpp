/*
 * Converts values between kinds and to and from JSON, with nlohmann's type as the step between
 * text and Value. fromParsed() and toParsed() walk the tree recursively, one for each direction.
 * toInt() goes through toNumber(), as toBool() does for null, Booleans and numbers. Member lookup
 * goes through record(), which gives a shared empty record for other kinds.
 */
#include "runtime/core/Value.h"

#include "runtime/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace runtime {
namespace {

using Json = nlohmann::json;

// Converting recurses, and the text may come from the network.
constexpr int MAX_DEPTH = 64;
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;

Value fromParsed(const Json& json, int depth)
{
    // The outermost value has depth 0, so 65 nested arrays pass, and a value inside the innermost
    // raises the error, which fromJson() turns into nothing.
    if (depth > MAX_DEPTH)
        throw std::length_error("JSON is nested too deeply");
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        List list;
        for (const auto& element : json)
            list.push_back(fromParsed(element, depth + 1));
        return list;
    }
    if (json.is_object()) {
        Record record;
        for (const auto& [key, member] : json.items())
            record.emplace(key, fromParsed(member, depth + 1));
        return record;
    }
    return {};
}

Json toParsed(const Value& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isNumber()) {
        const double number = value.toNumber();
        // Whole numbers are written as integers, 3 and not 3.0. The limit also keeps infinity and
        // anything too big for an int64 out of the cast.
        const bool whole = number == std::trunc(number) && std::abs(number) <= MAX_EXACT_INTEGER;
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    if (value.isText())
        return value.toText();
    Json json = value.isList() ? Json::array() : value.isRecord() ? Json::object() : Json();
    // At most one of the two loops has work, since list() and record() are empty for other kinds.
    for (const auto& element : value.list())
        json.push_back(toParsed(element));
    for (const auto& [key, member] : value.record())
        json[key] = toParsed(member);
    return json;
}

} // namespace

std::optional<Value> Value::fromJson(std::string_view text)
{
    try {
        return fromParsed(Json::parse(text), 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Value::toJson() const
{
    // Bytes that are not UTF-8 become U+FFFD instead of raising an error; NaN and the infinities
    // come out as null.
    return toParsed(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Value::toBool() const
{
    // Any text but the empty one is true, "0" and "false" included.
    if (const auto* text = std::get_if<std::string>(&m_data))
        return !text->empty();
    if (isList() || isRecord())
        return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double Value::toNumber() const
{
    if (const auto* number = std::get_if<double>(&m_data))
        return *number;
    if (const auto* flag = std::get_if<bool>(&m_data))
        return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&m_data))
        return parseNumber(*text);
    return isNull() ? 0 : std::nan("");
}

std::int32_t Value::toInt() const
{
    return toInt32(toNumber());
}

std::string Value::toText() const
{
    if (const auto* text = std::get_if<std::string>(&m_data))
        return *text;
    if (isNumber())
        return numberText(toNumber());
    // Booleans end here as well and give "true" or "false".
    return isNull() ? std::string() : toJson();
}

const List& Value::list() const
{
    static const List none;
    const auto* list = std::get_if<List>(&m_data);
    return list ? *list : none;
}

const Record& Value::record() const
{
    static const Record none;
    const auto* record = std::get_if<Record>(&m_data);
    return record ? *record : none;
}

const Value& Value::operator[](std::string_view key) const
{
    // Being null, it can be indexed again: value["a"]["b"] reads as null when "a" is absent.
    static const Value absent;
    const auto found = record().find(key);
    return found == record().end() ? absent : found->second;
}

void Value::set(std::string_view key, Value value)
{
    if (!isRecord())
        m_data = Record();
    std::get<Record>(m_data).insert_or_assign(std::string(key), std::move(value));
}

void Value::erase(std::string_view key)
{
    if (auto* record = std::get_if<Record>(&m_data))
        record->erase(std::string(key));
}

bool Value::operator==(const Value& other) const
{
    // Kinds must match too: 1 equals neither true nor "1", and NaN does not equal itself.
    return m_data == other.m_data;
}

} // namespace runtime
