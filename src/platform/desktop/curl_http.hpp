#pragma once

#include "platform/services/http.hpp"

namespace quorrin {

/// Why a request to a service whose address the settings leave empty fails.
inline constexpr const char* noAddressError = "No address is set";

/// Http through libcurl's multi interface, polled once a frame.
class CurlHttp : public Http {
public:
    /// Far more than any answer of the web API: a cloud restore of a late game is under half a megabyte. A longer
    /// answer is cut off there and fails as a network error.
    static constexpr std::size_t largestAnswer = 2 << 20;
    /// What one poll takes of each answer at most, so that a fast sender cannot hold up a frame: a restore arrives in
    /// a few frames all the same.
    static constexpr std::size_t bytesPerPoll = 128 << 10;

    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> send(const HttpRequest& request) override;
    void poll() override;
    /// Gives the requests on their way a moment to arrive.
    void finish() override;

    bool isBusy() const { return !transfers.empty(); }
    /// Blocks until all requests are done or the time is up.
    void waitForAnswers(double mostSeconds);

private:
    struct Transfer;
    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace quorrin
