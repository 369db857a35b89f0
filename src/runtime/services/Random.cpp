/*
 * Fills a buffer of the requested length from libsodium's random generator, starting the library
 * first.
 */
#include "runtime/services/Random.h"

#include "runtime/services/Sodium.h"

namespace runtime {

Bytes randomBytes(std::size_t count)
{
    startSodium();
    Bytes bytes(count);
    if (count > 0)
        randombytes_buf(bytes.data(), count);
    return bytes;
}

} // namespace runtime
