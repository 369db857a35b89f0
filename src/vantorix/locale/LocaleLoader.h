#pragma once

#include "vantorix/content/ContentManager.h"
#include "vantorix/locale/Locale.h"

namespace vantorix {

/// Reads "locale.xml" of the content folder, then the language files that it lists.
class LocaleLoader : public runtime::Object {
public:
    using SuccessCallback = std::function<void(const Locale::Document& configData, const Locale::Languages&)>;

    ContentManager* contentManager() const { return m_contentManager.get(); }
    void setContentManager(ContentManager* contentManager) { m_contentManager = contentManager; }
    const SuccessCallback& onSuccessCallback() const { return m_onSuccess; }
    void setOnSuccessCallback(SuccessCallback callback) { m_onSuccess = std::move(callback); }
    /// Without one, a failed load raises its text.
    void setOnErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }

    void load();

private:
    void onConfigLoaded(const std::shared_ptr<ContentAsset>& asset);
    void onLanguagesLoaded(const ContentAssets& assets);
    void onLoadError(const std::string& cause);

    runtime::Weak<ContentManager> m_contentManager;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    Locale::Document m_configData;
};

} // namespace vantorix
