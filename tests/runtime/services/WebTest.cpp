/*
 * Checks requests, host routing, web sockets and link opening against a real socket on the
 * loopback address. Port plays the server: answer serves one caller on another thread, and without
 * it callers connect but hear nothing, which is how timeouts are provoked. Web::get turns the
 * asynchronous fetch into a plain call by waiting for its callback. An answer must therefore be
 * set up before the get that needs it.
 */
#include "runtime/services/Files.h"
#include "runtime/services/Links.h"
#include "runtime/services/Request.h"
#include "runtime/services/WebSocket.h"
#include "support/TemporaryProfile.h"

#include <fmt/format.h>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace runtime {
namespace {

using testing::HasSubstr;

/// A loopback port that lets callers in and stays silent unless told to answer.
class Port {
public:
    Port()
    {
        // The port number is left at zero, so the system picks a free one, and getsockname writes
        // it back into the address. The calls run in this order and stop at the first that fails.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) || listen(m_socket, 4) || getsockname(m_socket, generic, &size))
            throw std::runtime_error("Cannot listen");
        m_number = ntohs(address.sin_port);
    }
    ~Port() { close(m_socket); }

    std::string url(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}", scheme, m_number); }

    /// Answers one GET and gives its head.
    std::future<std::string> answer(int status, std::string body) const
    {
        // The body is copied into the task, but the port is used through this and must outlive it.
        // The task blocks in accept until someone connects, and the future's destructor waits for
        // the task, so an answer nobody asks for would hang the test.
        return std::async(std::launch::async, [=, this] {
            const int peer = accept(m_socket, nullptr, nullptr);
            std::string head;
            // Reads single bytes so as to stop exactly at the blank line that ends the head, or
            // when the caller hangs up.
            for (char byte = 0; !head.ends_with("\r\n\r\n") && read(peer, &byte, 1) == 1;)
                head += byte;
            const auto text = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                                          body.size(), body);
            // A caller may hang up early, for instance over an answer that is too large. The flag
            // turns this into an error result instead of a signal that ends the process.
            send(peer, text.data(), text.size(), MSG_NOSIGNAL);
            close(peer);
            return head;
        });
    }

private:
    // Opened before the constructor's body runs, which binds it.
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    int m_number = 0;
};

struct Web : support::TemporaryProfile {
    Response get(Request request)
    {
        std::optional<Response> response;
        // The callback writes to a local variable, so get must not return before the answer has
        // come.
        fetch(std::move(request), [&](const Response& given) { response = given; });
        EXPECT_FALSE(response) << "answered inside the call";
        waitUntil([&] { return response.has_value(); });
        return *response;
    }

    Port m_port;
};

TEST_F(Web, FilesComeFromTheShareFolderAndNowhereElse)
{
    Environment::current().installFolder = m_folder + "/share";
    writePrivateFile(m_folder + "/share/content/config.xml", "<config/>");
    // This file really exists, so the paths below that point to it fail by being refused, not for
    // want of a file.
    writePrivateFile(m_folder + "/secret", "secret");
    // The mobile folder names lead to the same content folder, and the query is not part of the
    // file name.
    for (const std::string folder : {"content", "content_mobile_android", "content_mobile_ios"})
        EXPECT_EQ(get({folder + "/config.xml?v=2"}).body, "<config/>") << folder;
    for (const std::string& url : std::vector<std::string>{"missing.xml", "", "content/../../secret", "%2E%2E/secret",
                                                           m_folder + "/secret", "file://" + m_folder + "/secret"})
        EXPECT_FALSE(get({url}).ok()) << url;
}

TEST_F(Web, ARoutedHostGetsPathAndParametersOnBothSchemes)
{
    routeHost("pictures.invalid", m_port.url("http") + "/graph");
    for (const std::string scheme : {"http", "https"}) {
        auto head = m_port.answer(200, "pixels");
        const auto url = scheme + "://pictures.invalid/7/picture?type=square";
        EXPECT_EQ(get({.url = url, .parameters = {{"q", "a&b+c"}}}).body, "pixels");
        // The parameter joins the existing query with an ampersand, and its own & and + are
        // escaped. The closing space pins the end of the request target.
        EXPECT_THAT(head.get(), HasSubstr("GET /graph/7/picture?type=square&q=a%26b%2Bc "));
    }
    routeHost("pictures.invalid", "");
}

TEST_F(Web, RefusalsOversizeAnswersAndSilenceFail)
{
    auto head = m_port.answer(403, "why");
    const auto refused = get({.url = m_port.url("http"), .parameters = {{"token", "sesame"}}});
    // The exact match also shows that the token does not leak into the error text, while the body
    // stays available.
    EXPECT_EQ(refused.error, "The server answered with status 403");
    EXPECT_EQ(refused.body, "why");

    // One byte more than the limit of 100 set below.
    head = m_port.answer(200, std::string(101, 'x'));
    EXPECT_THAT(get({.url = m_port.url("http"), .maxBytes = 100}).error, HasSubstr("too large"));
    // No answer is set up, so the connection opens and stays silent until the timeout.
    EXPECT_THAT(get({.url = m_port.url("http"), .timeout = 10}).error, HasSubstr("timed out"));
}

TEST_F(Web, ASocketThatCannotOpenSaysSoOnceAndLater)
{
    // In turn: a server that never answers the handshake, a loopback port expected to refuse, and
    // text that is no address.
    for (const std::string& url : {m_port.url("ws"), std::string("ws://127.0.0.1:1"), std::string("nonsense")}) {
        // Declared before the socket, so it is still there if the callback runs while the socket
        // is being destroyed.
        int closed = 0;
        const WebSocket socket(url, {.onClosed = [&](const std::string&) { ++closed; }}, {.timeout = 30});
        EXPECT_EQ(closed, 0);
        waitUntil([&] { return closed > 0; });
        EXPECT_EQ(closed, 1) << url;
    }
}

TEST_F(Web, OnlyWebLinksOpen)
{
    std::vector<std::string> opened;
    // Records the links that pass the check instead of handing them to the system.
    Environment::current().linkOpener = [&](const std::string& url) { opened.push_back(url); };
    // The bare "http:" has an accepted scheme but no host, and is refused too.
    for (const char* url : {"file:///bin/sh", "javascript:x()", "/etc/passwd", "http:", "https://example.org/help"})
        openLink(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/help"));
}

} // namespace
} // namespace runtime
