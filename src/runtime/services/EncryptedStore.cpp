/*
 * Keeps named items in files sealed with libsodium's secretbox, all under one key kept in a
 * separate folder. A sealed file holds the nonce, then the authentication tag with the encrypted
 * bytes; `setItem` writes that layout and `unseal` takes it apart. Failures come back as empty
 * results or false.
 */
#include "runtime/services/EncryptedStore.h"

#include "runtime/core/Strings.h"
#include "runtime/services/Environment.h"
#include "runtime/services/Files.h"
#include "runtime/services/Random.h"
#include "runtime/services/Sodium.h"

namespace runtime {

namespace {

constexpr std::size_t NONCE_BYTES = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD_BYTES = NONCE_BYTES + crypto_secretbox_MACBYTES;

const unsigned char* raw(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string randomText(std::size_t size)
{
    const auto bytes = randomBytes(size);
    return {bytes.begin(), bytes.end()};
}

std::string itemPath(std::string_view name)
{
    return Environment::current().dataFolder() + "/secrets/" + percentEncoded(name) + ".sealed";
}

/// Makes the key at its first use; nothing when it cannot be kept.
std::optional<std::string> storeKey()
{
    startSodium();
    const auto path = Environment::current().keyFolder() + "/secrets.key";
    // A missing file and one of the wrong length are treated alike: a new key is made, and items
    // sealed with another key no longer open.
    if (auto kept = readFile(path).value_or(""); kept.size() == crypto_secretbox_KEYBYTES)
        return kept;
    setAside(path);
    auto key = randomText(crypto_secretbox_KEYBYTES);
    // A key that was not saved is not handed out, since whatever it sealed could not be opened
    // after a restart.
    if (!writePrivateFile(path, key))
        return std::nullopt;
    return key;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key)
{
    // Keeps the subtraction below from wrapping around. With a nonce of 24 bytes and a tag of 16,
    // a file of 100 bytes holds 60 of content.
    if (sealed.size() < OVERHEAD_BYTES)
        return std::nullopt;
    std::string bytes(sealed.size() - OVERHEAD_BYTES, '\0');
    const auto box = sealed.substr(NONCE_BYTES);
    // The nonce is read from the front of `sealed`. The call checks the tag first, so a wrong key
    // or a single altered byte gives nothing rather than garbled content.
    if (crypto_secretbox_open_easy(writable(bytes), raw(box), box.size(), raw(sealed), raw(key)) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> EncryptedStore::item(std::string_view name)
{
    const auto sealed = readFile(itemPath(name));
    // The key is fetched only when there is an item to open, so reading a missing one never
    // creates a key.
    const auto key = sealed ? storeKey() : std::nullopt;
    if (!key)
        return std::nullopt;
    auto bytes = unseal(*sealed, *key);
    // Moves an item that does not open out of the way, so that the next reading finds none.
    if (!bytes)
        setAside(itemPath(name));
    return bytes;
}

bool EncryptedStore::setItem(std::string_view name, std::string_view bytes)
{
    const auto key = storeKey();
    if (!key)
        return false;
    // Every write draws a new nonce, even for the same name and bytes, because secretbox must not
    // use one twice under the same key.
    auto sealed = randomText(NONCE_BYTES);
    // Growing the string keeps the nonce at the front and makes room for the tag and the encrypted
    // bytes.
    sealed.resize(OVERHEAD_BYTES + bytes.size());
    // The file is written only if sealing succeeded, so a failure leaves the earlier item in
    // place.
    return crypto_secretbox_easy(writable(sealed) + NONCE_BYTES, raw(bytes), bytes.size(), raw(sealed), raw(*key)) ==
               0 &&
           writePrivateFile(itemPath(name), sealed);
}

bool EncryptedStore::removeItem(std::string_view name)
{
    return removeFile(itemPath(name));
}

} // namespace runtime
