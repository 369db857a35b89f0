/*
 * Translates between the text of HTTP requests and the host's own structures. WebRequest::parse()
 * cuts a target at its "?", decodes the path and passes the query and then the form to addPairs(),
 * which decodes each name and value with decodeComponent(). One malformed piece makes the whole
 * result empty, so callers never see half a request. The WebResponse helpers build the JSON
 * answers, errors included.
 */
#include "server/host/Web.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// Works through "a=1&b=2" a pair at a time. On false, the pairs read before the bad one stay in
// `pairs`, so callers drop the map.
bool addPairs(std::string_view text, protocol::Pairs& pairs)
{
    for (auto rest = text.begin(); rest != text.end();) {
        const auto end = std::find(rest, text.end(), '&');
        const auto equals = std::find(rest, end, '=');
        const auto name = decodeComponent({rest, equals});
        // A name without "=" gets an empty value: "a&b=2" gives "a" as "" and "b" as "2".
        const auto value = decodeComponent({equals == end ? end : equals + 1, end});
        if (!name || !value)
            return false;
        // Empty stretches, as in "a=1&&b=2", add nothing. A repeated name keeps its last value.
        if (rest != end)
            pairs.insert_or_assign(*name, *value);
        rest = end == text.end() ? end : end + 1;
    }
    return true;
}

} // namespace

std::optional<std::string> decodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            decoded += ' ';
        } else if (text[at] != '%') {
            decoded += text[at];
        } else {
            // Both digits must lie inside the text: in "%41" the last index is 2 and passes, while
            // "%4" is refused.
            if (at + 2 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[at + 1]);
            const int low = hexDigit(text[at + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    // The check needs the whole text, as one character may be spread over several escapes:
    // "%C3%A9" is a single "é".
    if (!isValidUtf8(decoded))
        return std::nullopt;
    return decoded;
}

std::string encodeComponent(std::string_view text)
{
    static constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which std::isalnum does not allow and which would spoil
        // the index into HEX.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || character == '-' || character == '_' || character == '.' || character == '~') {
            encoded += character;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        }
    }
    return encoded;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF, so they
        // count as no lead at all.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size())
            return false;
        // The mask keeps the lead's payload bits. For C3 A9 it is 0x1F, leaving 3, and 3 << 6 |
        // 0x29 gives 0xE9, "é".
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80)
                return false;
            point = point << 6 | (byte & 0x3F);
        }
        // The least point for each length refuses overlong forms: E0 80 80 decodes to 0, below
        // 0x800. Surrogates are refused too.
        constexpr std::array<std::uint32_t, 5> LEAST = {0, 0, 0x80, 0x800, 0x10000};
        if (point < LEAST[length] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000))
            return false;
        at += length;
    }
    return true;
}

std::optional<WebRequest> WebRequest::parse(Method method, std::string_view target, std::string_view form)
{
    // Without a "?" this is the target's size, so the path is the whole target and the query comes
    // out empty.
    const auto question = std::min(target.find('?'), target.size());
    auto path = decodeComponent(target.substr(0, question));
    WebRequest request{.method = method};
    // The form is added after the query, so its value wins where both have the same name.
    if (!path || !addPairs(target.substr(std::min(question + 1, target.size())), request.parameters) ||
        !addPairs(form, request.parameters))
        return std::nullopt;
    request.path = std::move(*path);
    return request;
}

std::optional<protocol::Pairs> decodeForm(std::string_view form)
{
    protocol::Pairs pairs;
    if (!addPairs(form, pairs))
        return std::nullopt;
    return pairs;
}

const std::string& WebRequest::parameter(const std::string& name) const
{
    static const std::string none;
    const auto found = parameters.find(name);
    return found == parameters.end() ? none : found->second;
}

WebResponse WebResponse::json(std::string body, int status)
{
    return {.status = status, .contentType = "application/json", .body = std::move(body)};
}

WebResponse WebResponse::notFound()
{
    return error(404, "Not found");
}

WebResponse WebResponse::error(int status, std::string_view message)
{
    return json(nlohmann::json{{"error", {{"message", message}}}}.dump(), status);
}

} // namespace server
