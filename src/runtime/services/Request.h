#pragma once

#include "runtime/core/Scheduler.h"
#include "runtime/services/Environment.h"

namespace runtime {

/// The outcome of a request. A refusal by the far side has both an error and the body that came with it.
struct Response {
    std::string body;
    std::string error;
    /// 0 for a file, and when no answer came.
    int status = 0;

    bool ok() const { return error.empty(); }
};

/// A read of an http or https address, or of a file by its path below the share folder.
struct Request {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// The query of a GET, the form of a POST.
    TextPairs parameters;
    /// For the whole exchange.
    Milliseconds timeout = 20'000;
    std::size_t maxBytes = std::size_t{32} * 1024 * 1024;
    /// The total is -1 while it is unknown.
    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
};

using ResponseCallback = std::function<void(const Response&)>;

/// Answers exactly once, never inside this call. Give the callback an owner with `bound`.
void fetch(Request request, ResponseCallback onDone);
void fetch(std::string url, ResponseCallback onDone);

/// From now on, http and https requests to the host go below `baseUrl`; an empty one ends that.
void routeHost(const std::string& host, const std::string& baseUrl);

} // namespace runtime
