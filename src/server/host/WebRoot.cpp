#include "server/host/WebRoot.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

constexpr std::string_view ACTIONS = "/actions/";

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char character : text) {
        switch (character) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += character;
        }
    }
    return out;
}

std::string page(std::string_view title, std::string_view text)
{
    return fmt::format(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{0}</title>"
        "<meta property=\"og:title\" content=\"{0}\"></head>\n<body><h1>{0}</h1><p>{1}</p></body></html>\n",
        escaped(title), escaped(text));
}

/// "/actions/unlock/room/room_3.html" is about "room 3".
std::string subjectOf(std::string_view path)
{
    auto name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string subject(name);
    std::ranges::replace(subject, '_', ' ');
    return subject;
}

} // namespace

WebResponse WebRoot::answer(const WebRequest& request) const
{
    if (request.method != WebRequest::Method::Get)
        return WebResponse::error(405, "Method not allowed");
    if (request.path == "/")
        return {.body = page("Plumaroo", "A draw-and-guess party game. This server is running.")};
    const auto& path = request.path;
    const bool isPage = path.ends_with(".html") || path.ends_with(".htm");
    if (path.starts_with(ACTIONS) && isPage && path.find("..") == std::string::npos)
        return {.body = page("Plumaroo: " + subjectOf(path), "Play Plumaroo with your friends.")};
    return {.status = 404, .body = page("Not found", "There is no page here.")};
}

} // namespace server
