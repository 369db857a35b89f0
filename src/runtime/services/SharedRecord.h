#pragma once

#include "runtime/core/Value.h"

#include <memory>

namespace runtime {

/// A named record that outlives the program; all who hold the same name at once see the same data.
class SharedRecord {
public:
    /// A missing file reads as an empty record; so does a corrupt one, which is kept aside.
    static std::shared_ptr<SharedRecord> open(std::string_view name);

    explicit SharedRecord(std::string path);
    SharedRecord(const SharedRecord&) = delete;
    SharedRecord& operator=(const SharedRecord&) = delete;
    /// Writes changes that nobody flushed.
    ~SharedRecord();

    Value& data() { return m_data; }
    /// False when the record could not be written; the file then holds what it held before.
    bool flush();
    /// Empties the record and its file.
    bool clear();

private:
    std::string m_path;
    Value m_data = Record{};
    Value m_stored = Record{};
};

} // namespace runtime
