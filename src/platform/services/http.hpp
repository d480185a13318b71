#pragma once

#include "platform/services/service.hpp"

#include <optional>
#include <string>

namespace quorrin {

struct HttpRequest {
    /// The address from the settings, and what follows it. With no address the request fails at once.
    std::string address;
    std::string path;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// Filled in as the answer arrives; callers poll `isDone`.
struct HttpResponse {
    bool isDone = false;
    /// No complete answer came: no address, no connection, a time-out or a cut-off body.
    bool isNetworkError = false;
    int status = 0;
    std::string body;
    /// Says what went wrong without quoting the URL, so it is safe to log.
    std::string error;

    bool isHttpError() const { return status >= 400; }
    bool succeeded() const { return isDone && !isNetworkError && !isHttpError(); }
};

/// Web requests that never block a frame. A request runs to its end even if nobody keeps its response.
class Http : public Service {
public:
    virtual std::shared_ptr<const HttpResponse> send(const HttpRequest& request) = 0;
};

} // namespace quorrin
