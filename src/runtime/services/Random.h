#pragma once

#include "runtime/core/Value.h"

namespace runtime {

/// Fit for keys and identifiers that must not be guessed.
Bytes randomBytes(std::size_t count);

} // namespace runtime
