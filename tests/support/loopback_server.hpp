#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorrin {

/// A real HTTP server on a free loopback port. It records every request and answers as it is told.
///
///     LoopbackServer server;
///     server.on("/api/V1/create_user", {.body = R"({"id":7,"secret":"sesame"})"});
///     Settings::set("serverUrl", server.url("/api/V1/"));
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query as they came over the wire, still escaped.
        std::string target;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;

        /// Empty if it was not sent.
        std::string header(const std::string& name) const;
    };

    enum class Fault { None, Hang, CutOff, Stream };
    struct Answer {
        int status = 200;
        std::string body = "{}";
        Fault fault = Fault::None;
        /// A stream's length, and what it sends at a time. Byte i is streamByte(i).
        std::size_t streamBytes = 0, pieceBytes = 64 << 10;
        /// Whether the stream announces its length, or comes in chunks of unknown number.
        bool isAnnounced = false;
        /// After so many bytes, a millisecond's rest; none if 0.
        std::size_t restEvery = 0;
    };
    static char streamByte(std::size_t index) { return static_cast<char>('a' + index % 26); }
    static Answer serverError() { return {.status = 500, .body = "Internal Server Error"}; }
    static Answer junk() { return {.body = "<html>\x01\xff not JSON"}; }
    /// Says nothing until `release()`, then answers with this body.
    static Answer hang(std::string body = "{}") { return {.body = std::move(body), .fault = Fault::Hang}; }
    /// Announces the whole body, sends half of it and hangs up.
    static Answer cutOff(std::string body) { return {.body = std::move(body), .fault = Fault::CutOff}; }
    /// Sends so many bytes as fast as the client takes them, until it hangs up.
    static Answer flood(std::size_t bytes, bool isAnnounced) {
        return {.fault = Fault::Stream, .streamBytes = bytes, .isAnnounced = isAnnounced};
    }
    /// Sends them in small chunks, resting a millisecond after every 16 KB.
    static Answer trickle(std::size_t bytes) {
        return {.fault = Fault::Stream, .streamBytes = bytes, .pieceBytes = 256, .restEvery = 16 << 10};
    }

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    /// An address at which connections are refused.
    static std::string deadUrl(const std::string& path = "");

    /// Answers every request whose target contains `part`. Later rules win; with none the answer is 200 "{}".
    void on(std::string part, Answer answer);
    /// Gives these answers in turn, and the last one from then on.
    void inTurn(std::string part, std::vector<Answer> answers);
    /// Lets the requests that hang at this moment answer.
    void release();

    /// The requests so far whose target contains `part`.
    std::vector<Request> requests(const std::string& part = "") const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace quorrin
