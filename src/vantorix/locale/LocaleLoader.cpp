#include "vantorix/locale/LocaleLoader.h"

#include "runtime/core/Callback.h"
#include "vantorix/ServiceResolver.h"

#include <stdexcept>

namespace vantorix {

using runtime::bound;

void LocaleLoader::load()
{
    const std::string url = services().applicationData()["contentRoot"].toText() + "/locale.xml";
    m_contentManager->loadAsset(url, bound(this, &LocaleLoader::onConfigLoaded), nullptr,
                                bound(this, &LocaleLoader::onLoadError));
}

void LocaleLoader::onConfigLoaded(const std::shared_ptr<ContentAsset>& asset)
{
    m_configData = asset->xml();
    std::vector<std::string> files;
    for (const XmlElement* language : m_configData->childrenNamed("language"))
        files.push_back(language->attribute("file"));
    try {
        m_contentManager->loadAssets(files, bound(this, &LocaleLoader::onLanguagesLoaded), nullptr,
                                     bound(this, &LocaleLoader::onLoadError));
    } catch (const std::exception& refusal) {
        onLoadError(refusal.what());
    }
}

void LocaleLoader::onLanguagesLoaded(const ContentAssets& assets)
{
    Locale::Languages languages;
    std::size_t index = 0;
    for (const XmlElement* language : m_configData->childrenNamed("language"))
        languages[language->attribute("id")] = assets.at(index++)->xml();
    runtime::callOnce(m_onSuccess, m_configData, languages);
}

void LocaleLoader::onLoadError(const std::string& cause)
{
    services().getLogger().error(this, "load", cause);
    const std::string text = "Error at load ./locale.xml or locale resources";
    if (!m_onError)
        throw std::runtime_error(text);
    runtime::callOnce(m_onError, text);
}

} // namespace vantorix
