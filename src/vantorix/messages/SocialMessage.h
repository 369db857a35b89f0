#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <functional>

namespace vantorix {

/// A request to friends. Adapters read the keys "title", "message", "to" and "extraParemeters" of its data.
class SocialMessage : public runtime::Object {
public:
    /// Called once with the network's answer, or with null when nothing was sent.
    using Callback = std::function<void(const runtime::Value& outcome)>;

    SocialMessage(std::string type, runtime::Record data, Callback callback = {})
        : m_data(std::move(data)), m_callback(std::move(callback)), m_type(std::move(type))
    {
    }

    const std::string& type() const { return m_type; }

protected:
    runtime::Record m_data;
    Callback m_callback;

private:
    std::string m_type;
};

} // namespace vantorix
