/*
 * Wraps libsodium for random values and for keyed and plain hashes, written as lowercase hex.
 * hashOf() is signatureOf() with an empty key, and isSignatureOf() computes the signature again
 * and compares. Each path into the library runs start() first.
 */
#include "server/host/Crypto.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

void start()
{
    // A static local is initialised once even when threads race here; a failed start throws on
    // every call.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("cannot start libsodium");
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string randomHex(std::size_t bytes)
{
    start();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    // Two digits a byte, so 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::size_t randomBelow(std::size_t bound)
{
    start();
    // Bounds here are word and player counts, far below the 32 bits that the uniform draw takes.
    return bound == 0 ? 0 : randombytes_uniform(static_cast<std::uint32_t>(bound));
}

std::string hashOf(std::string_view text)
{
    return signatureOf(text, "");
}

std::string signatureOf(std::string_view text, std::string_view key)
{
    start();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    if (crypto_generichash(hash.data(), hash.size(), bytesOf(text), text.size(), bytesOf(key), key.size()) != 0)
        throw std::invalid_argument("the signing key is too long");
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

bool isSignatureOf(std::string_view signature, std::string_view text, std::string_view key)
{
    const auto expected = signatureOf(text, key);
    // The lengths must match first, because sodium_memcmp() reads expected.size() bytes from both
    // sides.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace server
