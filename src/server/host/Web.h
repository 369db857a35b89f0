#pragma once

#include "protocol/Frames.h"

#include <string>

namespace server {

/// An HTTP request as the host's pages see it: the path decoded, the query and a form body as pairs.
struct WebRequest {
    enum class Method { Get, Post, Other };

    Method method = Method::Get;
    std::string path;
    protocol::Pairs parameters;

    /// Splits a request target and a form body; nothing if either is not well formed.
    static std::optional<WebRequest> parse(Method method, std::string_view target, std::string_view form);

    const std::string& parameter(const std::string& name) const;
};

/// What a page answers.
struct WebResponse {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;

    static WebResponse json(std::string body, int status = 200);
    static WebResponse notFound();
    static WebResponse error(int status, std::string_view message);
};

/// Percent-decodes a component of an address; nothing if it is malformed or not UTF-8.
std::optional<std::string> decodeComponent(std::string_view text);
std::string encodeComponent(std::string_view text);
/// The pairs of a query or form, "a=1&b=2", decoded; nothing if any is malformed.
std::optional<protocol::Pairs> decodeForm(std::string_view form);
bool isValidUtf8(std::string_view text);

} // namespace server
