#include "platform/desktop/curl_http.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>
#include <thread>
#include <time.h>

namespace quorrin {
namespace {

using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

/// What a frame can spend on the network without notice: at 60 frames a second still 15 MB/s.
constexpr std::size_t mostBytesInAPoll = 256 << 10;
constexpr double mostSecondsInAPoll = .020;
/// Three times the longest answer that the web API gives, a cloud restore of a late game, comes whole.
constexpr std::size_t longestWholeAnswer = 1536 << 10;

struct Polls {
    std::size_t mostBytes = 0;
    double mostSeconds = 0;
};

/// The processor time of this thread, which a busy machine does not stretch as it stretches the clock.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Polls as the frames do, a millisecond apart, until the answer is complete or has failed.
Polls pollToTheEnd(CurlHttp& http, const HttpResponse& response) {
    Polls polls;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!response.isDone && std::chrono::steady_clock::now() < deadline) {
        const std::size_t before = response.body.size();
        const double start = threadSeconds();
        http.poll();
        polls.mostSeconds = std::max(polls.mostSeconds, threadSeconds() - start);
        if (response.body.size() > before) polls.mostBytes = std::max(polls.mostBytes, response.body.size() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return polls;
}

std::string streamed(std::size_t bytes) {
    std::string text(bytes, ' ');
    for (std::size_t i = 0; i < bytes; ++i)
        text[i] = LoopbackServer::streamByte(i);
    return text;
}

// The work of a poll is counted in bytes, which a loaded machine does not change; its processor time is only checked
// against a bound that a poll of megabytes breaks and one of a few hundred kilobytes never comes near.
TEST(Http, NoAnswerHoldsUpAFrameAndOneLongerThanTheApiNeedsFailsAtItsBound) {
    LoopbackServer server;
    const std::size_t huge = 200 << 20, whole = longestWholeAnswer;
    const std::pair<std::string, Answer> cases[] = {
        {"/huge-announced", LoopbackServer::flood(huge, true)},
        {"/huge-in-chunks", LoopbackServer::flood(huge, false)},
        {"/trickle-past-the-bound", LoopbackServer::trickle(3 << 20)},
        {"/whole-announced", LoopbackServer::flood(whole, true)},
        {"/whole-in-chunks", LoopbackServer::flood(whole, false)},
        {"/whole-trickle", LoopbackServer::trickle(whole)},
    };
    for (const auto& [path, answer] : cases)
        server.on(path, answer);

    CurlHttp http;
    for (const auto& [path, answer] : cases) {
        SCOPED_TRACE(path);
        const auto response = http.send({.address = server.url(), .path = path});
        const Polls polls = pollToTheEnd(http, *response);
        ASSERT_TRUE(response->isDone);
        EXPECT_LE(polls.mostBytes, mostBytesInAPoll);
        EXPECT_LT(polls.mostSeconds, mostSecondsInAPoll);
        if (answer.streamBytes > whole) {
            EXPECT_TRUE(response->isNetworkError);
            EXPECT_THAT(response->error, HasSubstr("larger than"));
            EXPECT_TRUE(response->body.empty()) << response->body.size() << " bytes kept";
        } else {
            EXPECT_TRUE(response->succeeded()) << response->error;
            EXPECT_TRUE(response->body == streamed(answer.streamBytes)) << response->body.size() << " bytes came";
        }
    }
}

} // namespace
} // namespace quorrin
