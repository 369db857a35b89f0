/*
 * Loads the deployment settings once the application data can name the content root. The single
 * Config keeps the parsed document and copies two of its elements into strings, which stay empty
 * until then.
 */
#include "game/config/Config.h"

#include "vantorix/ServiceResolver.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/util/XmlElement.h"

namespace game {

Config& Config::i()
{
    static Config config;
    return config;
}

void Config::init(vantorix::DoneCallback onDone, vantorix::ErrorCallback onError)
{
    const std::string url = vantorix::services().applicationData()["contentRoot"].toText() + "/config.xml";
    vantorix::ContentManager::i()->loadAsset(
        url,
        [this, onDone = std::move(onDone), onError](const std::shared_ptr<vantorix::ContentAsset>& asset) {
            // A document that cannot be parsed ends in onError with the exception's text, and the
            // return keeps onDone from running as well.
            try {
                m_document = asset->xml();
            } catch (const std::exception& error) {
                return onError(error.what());
            }
            m_deploymentType = m_document->childText("deployment-type");
            m_assetsPrefix = m_document->childText("assets-prefix");
            if (onDone)
                onDone();
        },
        nullptr, onError);
}

} // namespace game
