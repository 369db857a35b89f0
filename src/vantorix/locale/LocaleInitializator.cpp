#include "vantorix/locale/LocaleInitializator.h"

#include "runtime/core/Callback.h"

namespace vantorix {

LocaleInitializator::LocaleInitializator(Locale& locale, ContentManager& contentManager, DoneCallback onDone,
                                         ErrorCallback onError)
    : m_locale(&locale), m_onDone(std::move(onDone))
{
    m_loader->setContentManager(&contentManager);
    m_loader->setOnSuccessCallback(runtime::bound(this, &LocaleInitializator::onLoaded));
    m_loader->setOnErrorCallback(std::move(onError));
}

void LocaleInitializator::onLoaded(const Locale::Document& configData, const Locale::Languages& languages)
{
    m_locale->setConfigData(configData);
    m_locale->setLangsMap(languages);
    m_locale->setCurrentLangName(Locale::LANG_EN);
    runtime::callOnce(m_onDone);
}

} // namespace vantorix
