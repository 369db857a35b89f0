#pragma once

#include <sodium.h>
#include <stdexcept>

namespace runtime {

/// Must precede any other call into the library; harmless when repeated.
inline void startSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library could not start");
}

} // namespace runtime
