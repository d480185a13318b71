/*
 * Runs an httplib server on a thread of its own and answers by rules that the test adds while it
 * runs. A handler records the request, picks an answer by searching the target for each rule's
 * text, and sends it whole, by halves, as a stream or after a wait. Test and handler threads share
 * the rules, the requests and the wake-up state under one mutex. The constructor returns once the
 * server is running; the destructor first wakes hanging handlers, then stops the server and joins
 * its thread.
 */
#include "support/loopback_server.hpp"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace quorrin {

struct LoopbackServer::State {
    struct Rule {
        std::string part;
        std::vector<Answer> answers;
    };

    Answer nextAnswer(const std::string& target);
    void stream(const Answer& answer, httplib::Response& response);
    // Takes the mutex itself, so it must not be called with the lock held. The stream's pieces can
    // call it because httplib asks for them after serve() has returned.
    bool isStopping() {
        const std::lock_guard lock(mutex);
        return stopping;
    }
    void serve(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::vector<Rule> rules;
    std::vector<Request> requests;
    // A count rather than a flag, so that a release frees the requests waiting now and not those
    // that come later.
    int releases = 0;
    bool stopping = false;
};

// The caller holds the mutex. Rules are searched from the newest back. With the answers {A, B},
// the first match gets A and removes it; B is then the last one left and is given from then on.
LoopbackServer::Answer LoopbackServer::State::nextAnswer(const std::string& target) {
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (target.find(rule->part) == std::string::npos) continue;
        const Answer answer = rule->answers.front();
        if (rule->answers.size() > 1) rule->answers.erase(rule->answers.begin());
        return answer;
    }
    return {};
}

void LoopbackServer::State::serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(
        {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    const Answer answer = nextAnswer(request.target);
    // Waiting gives up the mutex, so other requests are served meanwhile. If `before` is 2, the
    // release that makes it 3 ends the wait; a request that comes afterwards starts from 3 and
    // hangs until the next one.
    if (answer.fault == Fault::Hang)
        wakeUp.wait(lock, [this, before = releases] { return stopping || releases != before; });

    response.status = answer.status;
    if (answer.fault == Fault::Stream) return stream(answer, response);
    if (answer.fault != Fault::CutOff) {
        response.set_content(answer.body, "application/json");
        return;
    }
    // The full size is announced, but returning false after half of it makes httplib drop the
    // connection: of 9 bytes, 4 are sent. The body is copied into the lambda, which outlives this
    // call.
    const auto sendHalf = [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    response.set_content_provider(answer.body.size(), "application/json", sendHalf);
}

void LoopbackServer::State::stream(const Answer& answer, httplib::Response& response) {
    // Each call sends one piece; a client that hangs up makes the write fail, which ends the answer.
    const auto sendPiece = [this, answer](std::size_t offset, httplib::DataSink& sink) {
        // Asked before each piece, so that a long stream does not hold up the join in the
        // destructor.
        if (isStopping()) return false;
        if (offset >= answer.streamBytes) {
            sink.done();
            return true;
        }
        // The last piece may be shorter: 1000 bytes in pieces of 256 end with one of 232.
        std::string piece(std::min(answer.pieceBytes, answer.streamBytes - offset), ' ');
        for (std::size_t i = 0; i < piece.size(); ++i)
            piece[i] = streamByte(offset + i);
        if (!sink.write(piece.data(), piece.size())) return false;
        // Rests when the piece reaches or passes a multiple of restEvery. With 256 and 16384, the
        // piece from 16128 to 16384 takes the quotient from 0 to 1.
        if (answer.restEvery && (offset + piece.size()) / answer.restEvery != offset / answer.restEvery)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };
    if (answer.isAnnounced)
        response.set_content_provider(
            answer.streamBytes, "application/json",
            [sendPiece](std::size_t offset, std::size_t, httplib::DataSink& sink) { return sendPiece(offset, sink); });
    else
        response.set_chunked_content_provider("application/json", sendPiece);
}

std::string LoopbackServer::Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->serve(request, response);
    };
    // Matches line breaks too, which `.` would not.
    state->server.Get(R"([\s\S]*)", serve);
    state->server.Post(R"([\s\S]*)", serve);
    // An idle connection would hold up the end of the test.
    state->server.set_keep_alive_max_count(1);
    state->server.set_keep_alive_timeout(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("No free loopback port");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // stop() works on a running server, so the destructor must not get the chance to come first.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so that a handler between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->wakeUp.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string LoopbackServer::deadUrl(const std::string& path) {
    return "http://127.0.0.1:1" + path;
}

void LoopbackServer::on(std::string part, Answer answer) {
    inTurn(std::move(part), {std::move(answer)});
}

void LoopbackServer::inTurn(std::string part, std::vector<Answer> answers) {
    const std::lock_guard lock(state->mutex);
    state->rules.push_back({std::move(part), std::move(answers)});
}

void LoopbackServer::release() {
    const std::lock_guard lock(state->mutex);
    ++state->releases;
    state->wakeUp.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& part) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> found;
    for (const Request& request : state->requests)
        if (request.target.find(part) != std::string::npos) found.push_back(request);
    return found;
}

} // namespace quorrin
