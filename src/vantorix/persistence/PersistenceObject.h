#pragma once

#include "runtime/core/Object.h"
#include "vantorix/persistence/PersistenceCommand.h"
#include "vantorix/util/Description.h"

#include <functional>

namespace vantorix {

/// One row of the backend's storage.
class PersistenceObject : public runtime::Object {
public:
    using Callback = std::function<void(const std::shared_ptr<PersistenceObject>&)>;

    PersistenceObject(std::string table, std::string key) : m_table(std::move(table)), m_key(std::move(key)) {}

    virtual void createOrLoad(Callback /*onDone*/) { throwUnimplemented(); }
    virtual void load(Callback /*onDone*/) { throwUnimplemented(); }
    virtual void loadPlayerObject(Callback /*onDone*/) { throwUnimplemented(); }
    virtual void commitCommands(Callback /*onDone*/) { throwUnimplemented(); }

    /// The value at a dotted path; a stored 0, false or empty text reads as null.
    runtime::Value getData(std::string_view path) const;
    void addSaveCommand(std::shared_ptr<PersistenceCommand> command) { m_commands.push_back(std::move(command)); }
    const std::string& key() const { return m_key; }
    const std::string& table() const { return m_table; }

protected:
    runtime::Value m_data;
    std::vector<std::shared_ptr<PersistenceCommand>> m_commands;

private:
    std::string m_table;
    std::string m_key;
};

} // namespace vantorix
