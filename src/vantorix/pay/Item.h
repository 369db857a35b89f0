#pragma once

#include "runtime/core/Value.h"

namespace vantorix {

/// Something to buy in the device's store.
class Item {
public:
    Item(std::string type, runtime::Record data) : m_type(std::move(type)), m_data(std::move(data)) {}
    virtual ~Item() = default;

    const std::string& type() const { return m_type; }

protected:
    std::string m_type;
    runtime::Record m_data;
};

} // namespace vantorix
