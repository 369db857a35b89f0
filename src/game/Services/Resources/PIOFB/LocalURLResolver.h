#pragma once

#include "vantorix/content/URLResolver.h"

namespace game {

/// Puts a prefix before content paths and leaves web addresses as they are.
class LocalURLResolver : public vantorix::URLResolver {
public:
    explicit LocalURLResolver(std::string prefix = {}) : m_prefix(std::move(prefix)) {}

    std::string getURL(const std::string& path) const override;

private:
    std::string m_prefix;
};

} // namespace game
