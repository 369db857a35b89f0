/*
 * Takes an app request from text parameters through the dialog to a graph post, and turns the
 * network's reply into event data. show stores the handlers and gives the request a serial number;
 * send posts it once the player confirms. The handlers live in one shared member, so the callbacks
 * of the dialog and the graph compare their serial with m_lastRequest before they touch it.
 * Setting a handler to null marks an outcome that can no longer happen.
 */
#include "providers/social/AppRequests.h"

#include "runtime/core/Scheduler.h"

namespace providers::social {
namespace {

// Strips spaces and double quotes from both ends only; those inside the text stay.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '"'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// The text ["1", "2"] loses its brackets, is cut at the comma, and each piece loses its spaces and
// quotes, which leaves 1 and 2. Empty pieces are dropped, so "1,,2" also gives two ids.
std::vector<std::string> AppRequests::recipientsIn(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);
    std::vector<std::string> recipients;
    while (!text.empty()) {
        // Without a further comma, find returns npos; the limit makes the rest of the text the
        // last piece, and the limit below keeps remove_prefix within the text.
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
    // If request 1 is still open when request 2 starts, m_lastRequest becomes 2 and a late answer
    // that carries 1 is ignored.
    const auto serial = ++m_lastRequest;
    if (!m_dialog || !m_graph)
        return runtime::later(this, [this] { runtime::callOnce(m_handlers.onFailed, std::string("No dialog")); });
    AppRequest request{message, title, data, recipientsIn(recipients)};
    m_dialog->show(request,
                   runtime::bound(this,
                                  [this, request, serial](const std::vector<std::string>& to) {
                                      if (serial != m_lastRequest)
                                          return;
                                      // Besides ruling out a cancellation, the null tells the
                                      // cancel callback below that the request has been sent.
                                      m_handlers.onCancelled = nullptr;
                                      send(request, to, serial);
                                  }),
                   runtime::bound(this, [this, serial] {
                       // After a send, only the network answers.
                       if (serial != m_lastRequest || !m_handlers.onCancelled)
                           return;
                       m_handlers.onFinished = nullptr;
                       runtime::callOnce(m_handlers.onCancelled);
                   }));
}

void AppRequests::send(const AppRequest& request, const std::vector<std::string>& to, int serial)
{
    std::string recipients;
    for (const auto& id : to)
        recipients += (recipients.empty() ? "" : ",") + id;
    const auto mine = [this, serial] { return serial == m_lastRequest; };
    m_graph->request(
        "/me/apprequests", GraphClient::Method::Post,
        {{"to", recipients}, {"message", request.message}, {"title", request.title}, {"data", request.data}},
        runtime::bound(this,
                       [this, mine](const runtime::Value& answer) {
                           // A newer request only silences this answer; the post itself has
                           // already gone out.
                           if (!mine())
                               return;
                           // The reply's list is flattened into keys: two recipients become
                           // "to[0]" and "to[1]". A reply without a list yields "request" alone.
                           runtime::Value eventData(runtime::Record{{"request", answer["request"].toText()}});
                           const auto& sentTo = answer["to"];
                           const auto count = sentTo.isList() ? sentTo.list().size() : 0;
                           for (std::size_t at = 0; at < count; ++at)
                               eventData.set("to[" + std::to_string(at) + "]", sentTo.list()[at].toText());
                           runtime::callOnce(m_handlers.onFinished, eventData);
                       }),
        runtime::bound(this, [this, mine](const std::string& error) {
            if (!mine())
                return;
            m_handlers.onFinished = nullptr;
            runtime::callOnce(m_handlers.onFailed, error);
        }));
}

} // namespace providers::social
