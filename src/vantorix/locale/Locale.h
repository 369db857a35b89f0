#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/XmlElement.h"

namespace vantorix {

class ContentManager;
class LocaleInitializator;

/// The game's texts by key, in the current language.
class Locale : public runtime::Object {
public:
    using Document = std::shared_ptr<const XmlElement>;
    using Languages = std::map<std::string, Document>;

    static constexpr auto LANG_EN = "en";
    static constexpr auto LANG_ES = "es";
    static constexpr auto MISSING_TEXT = "####";

    /// Replaces the instance and loads its texts. Without `onError`, a failed load raises its text.
    static void init(ContentManager& contentManager, DoneCallback onDone, ErrorCallback onError = {});
    /// Null before `init`.
    static Locale* i();
    /// Drops the instance, as between tests.
    static void reset();
    static std::string trim(std::string text);

    /// Fills in the first placeholder only, and only when the tokens have its name.
    std::string getValue(std::string_view key, const runtime::Record& tokens = {}) const;
    bool isKey(std::string_view key) const { return m_texts.contains(key); }

    const std::string& currentLangName() const { return m_currentLangName; }
    /// A language that was not loaded has no texts.
    void setCurrentLangName(std::string name);
    const Document& configData() const { return m_configData; }
    void setConfigData(Document configData) { m_configData = std::move(configData); }
    const Languages& langsMap() const { return m_langsMap; }
    void setLangsMap(Languages langsMap) { m_langsMap = std::move(langsMap); }

private:
    std::string m_currentLangName;
    std::map<std::string, std::string, std::less<>> m_texts;
    Document m_configData;
    Languages m_langsMap;
    std::shared_ptr<LocaleInitializator> m_initializator;
};

/// `localized("reachLevel", {{"targetValue", 5}})`; before `Locale::init` every key is missing.
std::string localized(std::string_view key, const runtime::Record& tokens = {});

} // namespace vantorix
