#pragma once

#include "runtime/core/Value.h"

namespace vantorix {

/// One value to be saved into a stored object.
class PersistenceCommand {
public:
    PersistenceCommand(std::string key, runtime::Value data) : m_key(std::move(key)), m_data(std::move(data)) {}
    virtual ~PersistenceCommand() = default;

    const std::string& key() const { return m_key; }
    const runtime::Value& data() const { return m_data; }

protected:
    std::string m_key;
    runtime::Value m_data;
};

} // namespace vantorix
