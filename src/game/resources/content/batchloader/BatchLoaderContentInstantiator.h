#pragma once

#include "runtime/bundle/Bundle.h"
#include "runtime/core/Object.h"

namespace game {

/// Makes new instances of the symbols of one loaded bundle.
class BatchLoaderContentInstantiator {
public:
    explicit BatchLoaderContentInstantiator(std::shared_ptr<const runtime::Bundle> bundle) : m_bundle(std::move(bundle))
    {
    }

    /// Raises an error for a name that the bundle does not define.
    std::shared_ptr<runtime::Object> instantiate(const std::string& name) const;

private:
    std::shared_ptr<const runtime::Bundle> m_bundle;
};

} // namespace game
