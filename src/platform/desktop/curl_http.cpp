/*
 * Runs HTTP requests through one libcurl multi handle without holding up the caller. send starts a
 * Transfer and returns a shared response that is filled in later. poll lets curl move data, which
 * reaches the body through Transfer::take, then records the outcome of finished transfers and
 * drops them. Answers advance only through poll, so it must be called again and again until isDone
 * is set.
 */
#include "platform/desktop/curl_http.hpp"

#include "platform/desktop/owned.hpp"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr long timeoutSeconds = 30;
constexpr double quitGraceSeconds = 1.5;

/// Escapes the bytes that may not stand in a URL at all, and leaves its structure alone.
std::string escapeUnsafeBytes(const std::string& url) {
    constexpr std::string_view unsafe = "\"<>\\^`{|}", hex = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char c : url) {
        // A percent sign passes through, so a path that is already escaped is not escaped twice. A
        // space becomes %20, and a letter outside ASCII gets one escape for each of its bytes.
        if (c > ' ' && c < 127 && unsafe.find(static_cast<char>(c)) == std::string_view::npos)
            result += static_cast<char>(c);
        else
            result += {'%', hex[c >> 4], hex[c & 15]};
    }
    return result;
}

} // namespace

struct CurlHttp::Transfer {
    std::shared_ptr<HttpResponse> response;
    // curl uses this list without copying it. Being declared before easy, it is destroyed after
    // it.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    /// What this poll may still take of the body; past it the transfer waits for the next.
    std::size_t allowance = bytesPerPoll;
    bool isPaused = false;
    bool isTooLarge = false;

    // libcurl passes 1 as the element size, so the second count alone is the length in bytes.
    static size_t write(char* data, size_t, size_t size, void* self) {
        return static_cast<Transfer*>(self)->take(data, size);
    }
    size_t take(const char* data, size_t size) {
        if (response->body.size() + size > largestAnswer) {
            isTooLarge = true;
            return 0; // Stops the transfer.
        }
        if (allowance == 0) {
            isPaused = true;
            return CURL_WRITEFUNC_PAUSE; // The piece comes again once the transfer goes on.
        }
        response->body.append(data, size);
        // A piece is taken whole even if less than its size is left; the minimum stops the
        // unsigned allowance at 0 instead of letting it wrap.
        allowance -= std::min(allowance, size);
        return size;
    }
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Each easy handle has to leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    for (const auto& transfer : transfers)
        curl_multi_remove_handle(multi, transfer->easy.get());
    transfers.clear();
    if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<const HttpResponse> CurlHttp::send(const HttpRequest& request) {
    auto response = std::make_shared<HttpResponse>();
    if (request.address.empty()) {
        *response = {.isDone = true, .isNetworkError = true, .error = noAddressError};
        return response;
    }
    // Held by pointer, so its address stays the same when the vector grows; curl keeps that
    // address for the write callback.
    Transfer& transfer = *transfers.emplace_back(new Transfer{response});
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, (request.address + escapeUnsafeBytes(request.path)).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Otherwise curl would squeeze /./ and /../ out of the path.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Never wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestAnswer));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.body) {
        // The size must be set before the body is copied: curl then copies exactly that many
        // bytes, zero bytes included.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    // An empty Expect header keeps curl from waiting for the server's go-ahead before it sends a
    // larger body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    transfer.headers.reset(headers);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    if (!multi) multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    return response;
}

void CurlHttp::poll() {
    if (!isBusy()) return;
    for (const auto& transfer : transfers) {
        transfer->allowance = bytesPerPoll;
        // Going on may hand over the piece that was held back at once, within this poll's allowance.
        if (std::exchange(transfer->isPaused, false)) curl_easy_pause(transfer->easy.get(), CURLPAUSE_CONT);
    }
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, [](auto& t) { return t->easy.get(); });
        HttpResponse& response = *(*transfer)->response;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        response.isDone = true;
        response.status = static_cast<int>(status);
        response.isNetworkError = message->data.result != CURLE_OK;
        // Stopping in take shows up as a plain write error, so the size is checked first to give
        // the real reason.
        if ((*transfer)->isTooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED)
            response.error = fmt::format("The answer is larger than {} bytes", largestAnswer);
        else if (response.isNetworkError)
            response.error = curl_easy_strerror(message->data.result);
        // Swapping gives the memory back as well, and leaves no half-received body. An HTTP error
        // keeps its body.
        if (response.isNetworkError)
            std::string().swap(response.body);
        else if (response.isHttpError())
            response.error = "HTTP status " + std::to_string(status);
        // Removing the handle makes message invalid, so its result has been read by now. Only then
        // may erasing the transfer clean up the easy handle.
        curl_multi_remove_handle(multi, message->easy_handle);
        transfers.erase(transfer);
    }
}

void CurlHttp::waitForAnswers(double mostSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
    // Polls at least once, even with no time to spend. Each wait is at most 2 milliseconds, so a
    // transfer paused at its allowance soon goes on.
    for (poll(); isBusy() && std::chrono::steady_clock::now() < deadline; poll())
        curl_multi_poll(multi, nullptr, 0, 2, nullptr);
}

void CurlHttp::finish() {
    waitForAnswers(quitGraceSeconds);
}

} // namespace quorrin
