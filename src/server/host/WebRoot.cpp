/*
 * Answers requests for the game's pages from memory. The constructor reads the pictures into a map
 * from path to finished response, and answer() looks there first, then builds an object page from
 * the path's last part, or a 404 page. As answer() leaves the map alone, a picture added to the
 * folder later shows up only in a new WebRoot.
 */
#include "server/host/WebRoot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace server {
namespace {

constexpr std::string_view ACTIONS = "/actions/";

// Goes through the text once, so the "&" of an entity that it has just written is not escaped
// again.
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

// Title and text are escaped here, so callers pass them raw; the title also lands inside a quoted
// attribute, which is why quotes are escaped.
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
    // Without a slash, rfind() gives npos and adding 1 wraps to 0, which takes the whole path.
    auto name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string subject(name);
    std::ranges::replace(subject, '_', ' ');
    return subject;
}

// An empty result means that the file is not served. The comparison minds case, so "a.JPG" is left
// out.
std::string_view contentTypeOf(const std::filesystem::path& file)
{
    const auto extension = file.extension();
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".png")
        return "image/png";
    return {};
}

} // namespace

WebRoot::WebRoot(const std::string& pictures)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(pictures, error)) {
        spdlog::warn("the web root serves no pictures: {} is not a folder", pictures);
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(pictures, error)) {
        const auto type = contentTypeOf(entry.path());
        if (type.empty() || !entry.is_regular_file(error))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file)
            continue;
        std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // generic_string() writes forward slashes on any platform, so the key compares equal to a
        // request's path.
        m_pictures["/" + fs::relative(entry.path(), pictures).generic_string()] = {.contentType = std::string(type),
                                                                                   .body = std::move(bytes)};
    }
}

WebResponse WebRoot::answer(const WebRequest& request) const
{
    if (request.method != WebRequest::Method::Get)
        return WebResponse::error(405, "Method not allowed");
    if (request.path == "/")
        return {.body = page("Plumaroo", "A draw-and-guess party game. This server is running.")};
    const auto& path = request.path;
    // Only the pictures read at the start are served, so no path that a request makes up reaches the disk.
    if (const auto picture = m_pictures.find(path); picture != m_pictures.end())
        return picture->second;
    // An object page needs no file: the path alone decides what it says, and unknown names under
    // /actions/ get a page as well.
    const bool isPage = path.ends_with(".html") || path.ends_with(".htm");
    if (path.starts_with(ACTIONS) && isPage && path.find("..") == std::string::npos)
        return {.body = page("Plumaroo: " + subjectOf(path), "Play Plumaroo with your friends.")};
    return {.status = 404, .body = page("Not found", "There is no page here.")};
}

} // namespace server
