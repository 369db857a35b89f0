#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

class Value;
using Bytes = std::vector<std::uint8_t>;
using List = std::vector<Value>;
using Record = std::map<std::string, Value, std::less<>>;

/// A value whose kind is known only when the program runs: null, Boolean, number, text, list or record.
///
/// Reading never fails: a member that is absent reads as null, which is distinct from 0, false and the empty text.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(static_cast<double>(value)) {}
    Value(std::int64_t value) : m_data(static_cast<double>(value)) {}
    Value(double value) : m_data(value) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(List list) : m_data(std::move(list)) {}
    Value(Record record) : m_data(std::move(record)) {}

    /// Nothing when the text is not JSON.
    static std::optional<Value> fromJson(std::string_view text);
    std::string toJson() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isBool() const { return std::holds_alternative<bool>(m_data); }
    bool isNumber() const { return std::holds_alternative<double>(m_data); }
    bool isText() const { return std::holds_alternative<std::string>(m_data); }
    bool isList() const { return std::holds_alternative<List>(m_data); }
    bool isRecord() const { return std::holds_alternative<Record>(m_data); }

    /// False for null, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Null gives 0, a text is parsed, a list or record gives NaN.
    double toNumber() const;
    std::int32_t toInt() const;
    /// Null gives the empty text, a list or record its JSON.
    std::string toText() const;
    /// Empty for any other kind.
    const List& list() const;
    const Record& record() const;

    bool has(std::string_view key) const { return record().contains(key); }
    const Value& operator[](std::string_view key) const;
    /// A value of another kind becomes a record first.
    void set(std::string_view key, Value value);
    void erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Record> m_data;
};

} // namespace runtime
