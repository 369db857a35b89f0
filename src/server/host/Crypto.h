#pragma once

#include <string>
#include <string_view>

namespace server {

std::string randomHex(std::size_t bytes);
/// Uniform in [0, bound), or 0 for a bound of 0.
std::size_t randomBelow(std::size_t bound);
/// In hex. Only for secrets that are random already: it is fast.
std::string hashOf(std::string_view text);
/// In hex; the key holds at most 64 bytes.
std::string signatureOf(std::string_view text, std::string_view key);
bool isSignatureOf(std::string_view signature, std::string_view text, std::string_view key);

} // namespace server
