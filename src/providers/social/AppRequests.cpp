#include "providers/social/AppRequests.h"

#include "runtime/core/Scheduler.h"
#include "runtime/services/Random.h"

namespace providers::social {
namespace {

std::string newRequestId()
{
    std::string id;
    for (const auto byte : runtime::randomBytes(8))
        id += static_cast<char>('0' + byte % 10);
    return id.front() == '0' ? "1" + id.substr(1) : id;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '"'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<std::string> AppRequests::recipientsIn(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);
    std::vector<std::string> recipients;
    while (!text.empty()) {
        const auto comma = std::min(text.find(','), text.size());
        if (const auto id = trimmed(text.substr(0, comma)); !id.empty())
            recipients.emplace_back(id);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return recipients;
}

void AppRequests::show(const std::string& message, const std::string& title, const std::string& data,
                       const std::string& recipients, Handlers handlers)
{
    m_handlers = std::move(handlers);
    const auto serial = ++m_lastRequest;
    if (!m_dialog)
        return runtime::later(this, [this] { runtime::callOnce(m_handlers.onFailed, std::string("No dialog")); });
    const auto mine = [this, serial] { return serial == m_lastRequest; };
    m_dialog->show({message, title, data, recipientsIn(recipients)},
                   runtime::bound(this,
                                  [this, mine](const std::vector<std::string>& to) {
                                      if (!mine())
                                          return;
                                      runtime::Value eventData(runtime::Record{{"request", newRequestId()}});
                                      for (std::size_t at = 0; at < to.size(); ++at)
                                          eventData.set("to[" + std::to_string(at) + "]", to[at]);
                                      m_handlers.onCancelled = nullptr;
                                      runtime::callOnce(m_handlers.onFinished, eventData);
                                  }),
                   runtime::bound(this, [this, mine] {
                       if (!mine())
                           return;
                       m_handlers.onFinished = nullptr;
                       runtime::callOnce(m_handlers.onCancelled);
                   }));
}

} // namespace providers::social
