#pragma once

#include "support/DrivenClient.h"

#include <string_view>

namespace journeys {

/// The match's chat, where the drawer reads the word and guesses go.
inline constexpr auto CHAT = "leftTable.chatHolder.chatLabel.text";

/// The word that the drawer's chat says to draw, the latest once it says so.
inline std::string wordToDraw(support::DrivenClient& drawer)
{
    constexpr std::string_view SAYS = "Draw this > ";
    const std::string chat =
        drawer
            .waitFor("the word to draw",
                     [&](const auto& node) { return node.path == CHAT && node.text.find(SAYS) != std::string::npos; })
            .text;
    const auto wordAt = chat.rfind(SAYS) + SAYS.size();
    return chat.substr(wordAt, chat.find('\n', wordAt) - wordAt);
}

inline void say(support::DrivenClient& client, const std::string& text)
{
    client.click("leftTable.chatHolder.textInput");
    client.type(text);
    client.key("Return");
}

} // namespace journeys
