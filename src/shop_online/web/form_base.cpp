/*
 * Builds the requests to the web API and runs one exchange from sending to the parsed result.
 * requestITso asks the derived form for its path, waits for the response, has the body read as
 * JSON and passes it to parseResult. Short bodies are parsed in place and long ones through
 * JsonReading, while the routine waits. Whatever the outcome, the form is marked as answered at
 * the end.
 */
#include "shop_online/web/form_base.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/json_reading.hpp"
#include "platform/storage/settings.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

/// What RFC 3986 lets stand in a URI, without "/", "?" and "#", which would end the segment.
bool mayStandInSegment(char c) {
    // "%" is absent, so text that is already escaped is escaped again: "%20" becomes "%2520".
    constexpr std::string_view punctuation = "-._~:[]@!$&'()*+,;=";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           punctuation.find(c) != std::string_view::npos;
}

} // namespace

std::string FormBase::serverUrl() {
    return Settings::get("serverUrl");
}

std::string FormBase::EscapeUriStringAndSlash(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The mask is needed where char is
        // signed: byte C3 would otherwise be formatted as -3D.
        if (mayStandInSegment(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", c & 0xFF);
    }
    return escaped;
}

// The values "a/b" and "7" give "/a%2Fb/7". An empty value still adds its "/", which keeps the
// later ones in position.
std::string FormBase::pathSegments(const std::vector<std::string>& values) {
    std::string segments;
    for (const std::string& value : values)
        segments += "/" + EscapeUriStringAndSlash(value);
    return segments;
}

std::string FormBase::apiPath(std::string_view formKey, const std::vector<std::string>& parameters) {
    return std::string(formKey) + pathSegments(parameters);
}

HttpRequest FormBase::createGetWebRequest(std::string address, std::string path) {
    return {std::move(address), std::move(path), std::nullopt, {}};
}

HttpRequest FormBase::createPostWebRequest(std::string address, std::string path, std::string jsonString,
                                           bool tokenRequired) {
    HttpRequest request{std::move(address), std::move(path), std::move(jsonString), {}};
    request.headers.emplace_back("Content-Type", "application/json");
    if (tokenRequired) request.headers.emplace_back("authorizationToken", Settings::get("cloudAccessToken"));
    return request;
}

HttpRequest FormBase::getWebRequest(std::string_view formKey) const {
    return createGetWebRequest(serverUrl(), std::string(formKey) + getApiParameterString());
}

Routine FormBase::requestITso(std::string formKey) {
    answered = false;
    OrvelLogger::RedInfo("Requesting " + formKey);
    const auto response = service<Http>().send(getWebRequest(formKey));
    co_await answerOf(response);

    OrvelLogger::Fine(fmt::format("Response code {}", response->status));
    if (!response->succeeded()) {
        // parseResult is not reached on this path, so a derived form keeps its earlier result.
        logRequestFailure(serverUrl(), "Error requesting " + formKey + ": " + response->error);
    } else if (readsAnswer()) {
        std::optional<Json> answer;
        co_await readAnswer(response, &answer, workBesideReading());
        // The text stays out of the log: it can hold the secret.
        if (!answer || !parseResult(*answer)) OrvelLogger::Error("Cannot read the answer to " + formKey);
    }
    // Set last, so that a caller who polls finds the result in place, and set after failures too,
    // so that the caller does not wait forever.
    answered = true;
}

void logRequestFailure(const std::string& address, const std::string& text) {
    OrvelLogger::Log(address.empty() ? OrvelLogger::LWarning : OrvelLogger::LError, text);
}

Wait answerOf(std::shared_ptr<const HttpResponse> response) {
    // The lambda shares ownership of the response, which keeps it alive for as long as it is
    // polled.
    return until([response = std::move(response)] { return response->isDone; });
}

Routine readAnswer(std::shared_ptr<const HttpResponse> response, std::optional<Json>* answer,
                   std::function<void(const Json&)> beside) {
    // Some tens of kilobytes, which take well under a millisecond; every answer of the web API but a restore.
    constexpr std::size_t readAtOnce = 64 << 10;
    // The limit is 65536 bytes, and a body of exactly that size is still read at once.
    if (response->body.size() <= readAtOnce) {
        *answer = Json::parse(response->body);
        if (*answer && beside) beside(**answer);
        co_return;
    }
    JsonReading reading(response->body, std::move(beside));
    co_await until([&reading] { return reading.isDone(); });
    *answer = reading.take();
}

} // namespace quorrin
