#pragma once

#include "vantorix/locale/LocaleLoader.h"

namespace vantorix {

/// Hands what a `LocaleLoader` has read to the `Locale` and selects English.
class LocaleInitializator : public runtime::Object {
public:
    LocaleInitializator(Locale& locale, ContentManager& contentManager, DoneCallback onDone,
                        ErrorCallback onError = {});

    void init() { m_loader->load(); }

private:
    void onLoaded(const Locale::Document& configData, const Locale::Languages& languages);

    runtime::Weak<Locale> m_locale;
    std::shared_ptr<LocaleLoader> m_loader = std::make_shared<LocaleLoader>();
    DoneCallback m_onDone;
};

} // namespace vantorix
