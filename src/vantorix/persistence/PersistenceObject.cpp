/*
 * Walks `m_data` one member per path part, so "a.b" reads `m_data["a"]["b"]`, and returns a copy.
 */
#include "vantorix/persistence/PersistenceObject.h"

#include "runtime/core/Strings.h"

namespace vantorix {

runtime::Value PersistenceObject::getData(std::string_view path) const
{
    const runtime::Value* value = &m_data;
    for (const std::string& member : runtime::split(path, "."))
        value = &(*value)[member];
    return value->toBool() ? *value : runtime::Value();
}

} // namespace vantorix
