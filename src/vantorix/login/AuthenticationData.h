#pragma once

#include <string>

namespace vantorix {

/// Who a completed login found the player to be.
class AuthenticationData {
public:
    explicit AuthenticationData(std::string id) : m_id(std::move(id)) {}
    virtual ~AuthenticationData() = default;

    const std::string& id() const { return m_id; }

private:
    std::string m_id;
};

} // namespace vantorix
