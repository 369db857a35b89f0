/*
 * Fetches an address from the web or the share folder and gives one Response to the callback. The
 * scheme decides the way: a file is read at once by readShared, while a web request passes through
 * the host routes to Qt's network manager and is finished by its signals. Both ways end in answer,
 * which leaves the callback to the scheduler, so callers never hear back inside their own call.
 * Progress is queued the same way, ahead of the answer.
 */
#include "runtime/services/Request.h"

#include "runtime/core/Strings.h"
#include "runtime/services/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <fmt/core.h>

namespace runtime {

namespace {

constexpr const char* TOO_LARGE = "The answer is too large";

// Maps a lower-case host to its base URL. Lookups match because QUrl lower-cases hosts as well.
TextPairs s_routes;

void answer(ResponseCallback onDone, Response response)
{
    if (onDone)
        Scheduler::instance().after(0,
                                    [onDone = std::move(onDone), response = std::move(response)] { onDone(response); });
}

void reportProgress(const Request& request, std::int64_t loaded, std::int64_t total)
{
    if (request.onProgress)
        Scheduler::instance().after(0, [onProgress = request.onProgress, loaded, total] { onProgress(loaded, total); });
}

/// Every platform's name for the content folder leads to the one set of content.
QString withContentFolder(const QString& path)
{
    // content_mobile_ios/a.png becomes content/a.png; the name counts only at the start of the
    // path.
    for (const QLatin1String alias : {QLatin1String("content_mobile_android/"), QLatin1String("content_mobile_ios/")})
        if (path.startsWith(alias))
            return "content/" + path.mid(alias.size());
    return path;
}

Response readShared(const Request& request, const QUrl& url)
{
    // Inner dots must be folded before the check: a/../../x turns into ../x, which the test for a
    // leading ../ then sees.
    const auto path = QDir::cleanPath(url.path());
    // Addresses also come from other players, and must not reach the player's own files.
    if (!url.isRelative() || !url.host().isEmpty() || path.startsWith('/') || path.startsWith("../"))
        return {.error = "Not an address that may be loaded: " + request.url};
    auto bytes = readFile(Environment::current().shareFolder() + "/" + withContentFolder(path).toStdString());
    if (!bytes)
        return {.error = "Cannot read " + request.url};
    if (bytes->size() > request.maxBytes)
        return {.error = TOO_LARGE};
    // A file comes in one piece, so loaded and total are both its full size.
    reportProgress(request, std::ssize(*bytes), std::ssize(*bytes));
    return {.body = std::move(*bytes)};
}

QNetworkAccessManager& network()
{
    // The manager is a child of the application and is destroyed with it. The QPointer then reads
    // as null, so a later application gets a new manager.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QUrl routed(const QUrl& url)
{
    const auto route = s_routes.find(url.host().toStdString());
    if (route == s_routes.end())
        return url;
    return QUrl::fromEncoded(QByteArray::fromStdString(route->second) +
                             url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
}

QNetworkReply* start(const Request& request, QUrl url)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : request.parameters)
        pairs.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    const auto form = QByteArray::fromStdString(join(pairs, "&"));

    if (request.method == Request::Method::Post) {
        QNetworkRequest post(url);
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return network().post(post, form);
    }
    // A query already in the address is kept: ?a=1 with the parameter b=2 gives ?a=1&b=2.
    if (!form.isEmpty())
        url.setQuery((url.hasQuery() ? url.query(QUrl::FullyEncoded) + "&" : QString()) + form);
    return network().get(QNetworkRequest(url));
}

/// Qt's texts for a refusal quote the address, whose query may hold a token.
Response responseOf(QNetworkReply& reply, const std::string& abortReason)
{
    // An aborted reply carries an error of Qt's own; the stored reason replaces it, and no partial
    // body or status is passed on.
    if (!abortReason.empty())
        return {.error = abortReason};
    Response response{.body = reply.readAll().toStdString(),
                      .status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // The status is looked at first, so that a refusal gets this neutral text. Qt's text is left
    // for failures below 300, which include 0 when no answer came.
    if (response.status >= 300)
        response.error = fmt::format("The server answered with status {}", response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString().toStdString();
    return response;
}

void fetchFromWeb(const Request& request, const QUrl& url, ResponseCallback onDone)
{
    auto* reply = start(request, url);
    // Shared by the abort and finished handlers. Aborting makes the reply emit finished, so the
    // reason has to be stored before the call to abort.
    const auto abortReason = std::make_shared<std::string>();
    const auto abort = [reply, abortReason](const char* reason) {
        *abortReason = reason;
        reply->abort();
    };
    // The reply is the timer's context, so once it is deleted the timeout no longer fires.
    QTimer::singleShot(std::chrono::milliseconds(request.timeout), reply, [abort] { abort("The request timed out"); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [request, abort](qint64 loaded, qint64 total) {
        // Taking the larger number lets a declared total over the limit end the request before the
        // body has arrived; while the total is -1, the loaded count decides.
        if (std::cmp_greater(std::max(loaded, total), request.maxBytes))
            return abort(TOO_LARGE);
        reportProgress(request, loaded, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, abortReason, onDone = std::move(onDone)] {
        // Cuts the progress handler too, so nothing is reported after the answer.
        reply->disconnect(reply);
        // The reply is still emitting its signal and is read on the next line, so it must not be
        // deleted right here.
        reply->deleteLater();
        answer(onDone, responseOf(*reply, *abortReason));
    });
}

} // namespace

void fetch(Request request, ResponseCallback onDone)
{
    const QUrl url(QString::fromStdString(request.url));
    if (url.scheme() == "http" || url.scheme() == "https")
        fetchFromWeb(request, routed(url), std::move(onDone));
    else
        answer(std::move(onDone), readShared(request, url));
}

void fetch(std::string url, ResponseCallback onDone)
{
    fetch(Request{.url = std::move(url)}, std::move(onDone));
}

void routeHost(const std::string& host, const std::string& baseUrl)
{
    if (baseUrl.empty())
        s_routes.erase(toLower(host));
    else
        s_routes[toLower(host)] = baseUrl;
}

} // namespace runtime
