/*
 * Keeps named records as JSON files in the data folder, with one live object per file while
 * somebody holds it. The constructor loads the file, and flush writes only when the data differs
 * from what was last stored.
 */
#include "runtime/services/SharedRecord.h"

#include "runtime/core/Strings.h"
#include "runtime/services/Environment.h"
#include "runtime/services/Files.h"

namespace runtime {

std::shared_ptr<SharedRecord> SharedRecord::open(std::string_view name)
{
    // The pointers are weak, so the last holder's release destroys the record and thereby flushes
    // it; the next open reads the file anew.
    static std::map<std::string, std::weak_ptr<SharedRecord>> opened;
    const auto path = Environment::current().dataFolder() + "/records/" + percentEncoded(name) + ".json";
    auto record = opened[path].lock();
    if (!record)
        opened[path] = record = std::make_shared<SharedRecord>(path);
    return record;
}

SharedRecord::SharedRecord(std::string path) : m_path(std::move(path))
{
    const auto text = readFile(m_path);
    if (!text)
        return;
    // JSON that is not a record is treated like a parse failure. Moving the file aside keeps a
    // later flush from overwriting it.
    if (const auto value = Value::fromJson(*text); value && value->isRecord())
        m_data = m_stored = *value;
    else
        setAside(m_path);
}

SharedRecord::~SharedRecord()
{
    flush();
}

bool SharedRecord::flush()
{
    if (m_data == m_stored)
        return true;
    if (!writePrivateFile(m_path, m_data.toJson()))
        return false;
    // Updated only after a successful write, so a failed flush is tried again by the next one.
    m_stored = m_data;
    return true;
}

bool SharedRecord::clear()
{
    m_data = Record{};
    return flush();
}

} // namespace runtime
