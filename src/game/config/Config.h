#pragma once

#include "vantorix/Callbacks.h"

#include <memory>
#include <string>

namespace vantorix {
struct XmlElement;
}

namespace game {

/// The content folder's "config.xml": how the game is deployed.
class Config {
public:
    static Config& i();

    /// Loads and reads the file, then calls one of the two; a failed load gives the loader's text.
    void init(vantorix::DoneCallback onDone, vantorix::ErrorCallback onError);

    /// Empty while the file has not been read, or lacks the element.
    const std::string& deploymentType() const { return m_deploymentType; }
    const std::string& assetsPrefix() const { return m_assetsPrefix; }

private:
    std::shared_ptr<const vantorix::XmlElement> m_document;
    std::string m_deploymentType;
    std::string m_assetsPrefix;
};

} // namespace game
