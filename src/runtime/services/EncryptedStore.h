#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Keeps small secrets across runs, sealed with a key that lies in a file of its own.
class EncryptedStore {
public:
    /// Nothing when the item is missing; likewise when it is damaged, and it is then kept aside.
    static std::optional<std::string> item(std::string_view name);
    /// False when the item could not be written.
    static bool setItem(std::string_view name, std::string_view bytes);
    static bool removeItem(std::string_view name);
};

} // namespace runtime
