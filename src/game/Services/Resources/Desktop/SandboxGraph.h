#pragma once

#include "game/resources/fb/GraphClient.h"

namespace providers::social {
class GraphClient;
}

namespace game {

/// The stand-in network's graph. No web page hosts the game, so its web dialogs cannot open.
class SandboxGraph : public GraphClient {
public:
    explicit SandboxGraph(std::shared_ptr<providers::social::GraphClient> graph);

    void init(const std::string& accessToken, const std::string& appId) override;
    void request(const std::string& path, Method method, const runtime::Record& parameters, Callback onDone) override;
    void dialog(const runtime::Record& parameters, Callback onDone) override;

private:
    std::shared_ptr<providers::social::GraphClient> m_graph;
};

} // namespace game
