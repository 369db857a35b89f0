#pragma once

#include "providers/social/FeedDialog.h"
#include "providers/social/GraphClient.h"

#include <memory>

namespace providers::social {

/// Posts on the player's wall through the feed dialog; what the player confirms goes to the graph as "/me/feed".
class Feeds : public runtime::Object {
public:
    Feeds(std::shared_ptr<FeedDialog> dialog, std::shared_ptr<GraphClient> graph)
        : m_dialog(std::move(dialog)), m_graph(std::move(graph))
    {
    }

    /// Reports nothing back, as the device's feed dialog does not.
    void publish(const FeedPost& post);

private:
    std::shared_ptr<FeedDialog> m_dialog;
    std::shared_ptr<GraphClient> m_graph;
};

} // namespace providers::social
