#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A fault in a data file; the text names file, line and key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a TOML file that remembers where it stood, and throws DataError when it is not what the reader expects.
class DataNode {
public:
    static constexpr int LARGEST = 100'000'000;

    static DataNode load(const std::string& file);

    /// Replaces the values that `changes` has; a key that is not here already is a fault.
    void overlay(const DataNode& changes);

    const DataNode& operator[](std::string_view key) const;
    const DataNode* find(std::string_view key) const;
    /// Catches misspelt optional keys.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    const std::vector<DataNode>& entries() const;
    const std::vector<DataNode>& items(std::size_t least = 1, std::size_t most = LARGEST) const;

    const std::string& key() const { return m_key; }
    int integer(int least = 0, int most = LARGEST) const;
    double number(double least = 0, double most = LARGEST) const;
    bool flag() const;
    const std::string& text() const;
    std::vector<int> integers(std::size_t least = 1, std::size_t most = LARGEST) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend struct DataNodeBuilder;
    enum class Shape { Table, List, Other };

    std::string m_key;
    std::string m_place;
    std::variant<Shape, std::int64_t, double, bool, std::string> m_value;
    std::vector<DataNode> m_children;

    bool is(Shape shape) const;
};

} // namespace server
