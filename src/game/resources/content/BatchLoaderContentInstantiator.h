#pragma once

#include "runtime/core/Object.h"

namespace runtime {
class Bundle;
}

namespace game {

/// Makes the symbols of one loaded asset bundle.
class BatchLoaderContentInstantiator {
public:
    explicit BatchLoaderContentInstantiator(std::shared_ptr<const runtime::Bundle> bundle);

    /// A new instance of the symbol; raises an error when the bundle has none of that name.
    std::shared_ptr<runtime::Object> instantiate(const std::string& name) const;

private:
    std::shared_ptr<const runtime::Bundle> m_bundle;
};

} // namespace game
