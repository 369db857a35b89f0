/*
 * Shows a post in the feed dialog and, if the player confirms, sends it to the graph without
 * waiting for a result. A missing dialog ends publish at once, while a missing graph is noticed
 * only after the player has answered.
 */
#include "providers/social/Feeds.h"

#include "runtime/core/Callback.h"

namespace providers::social {

void Feeds::publish(const FeedPost& post)
{
    if (!m_dialog)
        return;
    // The callback holds a copy of the post, since the answer may come after the caller's post is
    // gone. The action travels as JSON text with a name and a link.
    m_dialog->show(
        post, runtime::bound(this, [this, post](bool confirmed) {
            if (!confirmed || !m_graph)
                return;
            m_graph->request(
                "/me/feed", GraphClient::Method::Post,
                {{"name", post.name},
                 {"caption", post.caption},
                 {"message", post.message},
                 {"description", post.description},
                 {"link", post.link},
                 {"picture", post.picture},
                 {"actions",
                  runtime::Value(runtime::Record{{"name", post.actionName}, {"link", post.actionLink}}).toJson()}},
                nullptr, nullptr);
        }));
}

} // namespace providers::social
