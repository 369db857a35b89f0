/*
 * Translates the game's graph calls into those of the provider's client, turning parameters into
 * text and both outcomes into one callback.
 */
#include "game/Services/Resources/Desktop/SandboxGraph.h"

#include "providers/social/GraphClient.h"

namespace game {

SandboxGraph::SandboxGraph(std::shared_ptr<providers::social::GraphClient> graph) : m_graph(std::move(graph)) {}

void SandboxGraph::init(const std::string& accessToken, const std::string& appId)
{
    m_graph->init(accessToken, appId);
}

void SandboxGraph::request(const std::string& path, Method method, const runtime::Record& parameters, Callback onDone)
{
    runtime::TextPairs texts;
    for (const auto& [name, value] : parameters)
        texts[name] = value.toText();
    // Serves success and failure alike: a failed request drops its error text and answers with a
    // null record, so callers tell the two apart by that null. An empty `onDone` is allowed.
    const auto answer = [onDone](const runtime::Value& record) {
        if (onDone)
            onDone(record);
    };
    m_graph->request(path,
                     method == Method::Post ? providers::social::GraphClient::Method::Post
                                            : providers::social::GraphClient::Method::Get,
                     std::move(texts), answer, [answer](const std::string&) { answer(nullptr); });
}

void SandboxGraph::dialog(const runtime::Record&, Callback)
{
    // Throws before anything is opened, so the callback is not called.
    throw std::runtime_error("No web page hosts the game, so the network's web dialogs cannot open");
}

} // namespace game
