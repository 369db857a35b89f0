#pragma once

#include <string>

namespace vantorix {
struct XmlElement;
}

namespace game {

/// The application configuration that ships with the game: ids, versions and web roots.
///
/// Each value is a setting (PLUMAROO_<NAME>) with a working default, and the web roots follow the server's address.
struct ApplicationConfig {
    static vantorix::XmlElement document();
    static std::string adAppId();
    static std::string adSignature();
    static std::string storePublicKey();
};

} // namespace game
