#include "vantorix/ioc/IOCValue.h"

#include "vantorix/util/Description.h"

#include <stdexcept>

namespace vantorix {

void IOCValue::throwNotA(const std::type_info& type) const
{
    throw std::runtime_error("The wiring gave " + m_object->description() + " for a " + className(type));
}

IOCValue IOCRecord::member(std::string_view name)
{
    const auto found = m_members.find(name);
    return found == m_members.end() ? IOCValue() : found->second;
}

} // namespace vantorix
