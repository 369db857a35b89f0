#include "vantorix/locale/Locale.h"

#include "vantorix/locale/LocaleInitializator.h"

namespace vantorix {

namespace {

std::shared_ptr<Locale> s_instance;

std::string withFirstPlaceholderFilled(std::string text, const runtime::Record& tokens)
{
    const auto open = text.find('{');
    const auto close = open == std::string::npos ? open : text.find('}', open + 2);
    if (close == std::string::npos)
        return text;
    const auto token = tokens.find(text.substr(open + 1, close - open - 1));
    if (token != tokens.end())
        text.replace(open, close - open + 1, token->second.toText());
    return text;
}

} // namespace

void Locale::init(ContentManager& contentManager, DoneCallback onDone, ErrorCallback onError)
{
    s_instance = std::make_shared<Locale>();
    s_instance->m_initializator =
        std::make_shared<LocaleInitializator>(*s_instance, contentManager, std::move(onDone), std::move(onError));
    s_instance->m_initializator->init();
}

Locale* Locale::i()
{
    return s_instance.get();
}

void Locale::reset()
{
    s_instance.reset();
}

std::string Locale::trim(std::string text)
{
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    return text;
}

std::string Locale::getValue(std::string_view key, const runtime::Record& tokens) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? MISSING_TEXT : withFirstPlaceholderFilled(found->second, tokens);
}

void Locale::setCurrentLangName(std::string name)
{
    m_currentLangName = std::move(name);
    m_texts.clear();
    const auto language = m_langsMap.find(m_currentLangName);
    if (language == m_langsMap.end())
        return;
    for (const XmlElement* entry : language->second->childrenNamed("textEntry"))
        m_texts.emplace(entry->attribute("key"), entry->attribute("value"));
}

std::string localized(std::string_view key, const runtime::Record& tokens)
{
    return s_instance ? s_instance->getValue(key, tokens) : Locale::MISSING_TEXT;
}

} // namespace vantorix
