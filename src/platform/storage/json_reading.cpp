/*
 * Starts a detached thread that parses the text, runs the callback on the tree and then raises a
 * flag, which the owner polls before taking the tree. Thread and owner share one Work, so either
 * may let go first.
 */
#include "platform/storage/json_reading.hpp"

#include <thread>

namespace quorrin {
namespace {

std::atomic<int> readings = 0;

} // namespace

JsonReading::JsonReading(std::string text, std::function<void(const Json&)> beside) : work(std::make_shared<Work>()) {
    work->text = std::move(text);
    const auto readIt = [beside = std::move(beside)](Work& work) {
        try {
            work.json = Json::parse(work.text);
            if (work.json) work.json = Json::takenApartBeside(std::move(*work.json));
            if (work.json && beside) beside(*work.json);
        } catch (const std::bad_alloc&) {
            // Running out of memory, even inside the callback, ends like a text that is no JSON:
            // done, with nothing to take.
            work.json.reset();
        }
        work.text = {};
        // Pairs with the acquire in isDone(): whoever sees true also sees the finished tree,
        // without a lock.
        work.isDone.store(true, std::memory_order_release);
        readings.fetch_sub(1, std::memory_order_release);
    };
    readings.fetch_add(1, std::memory_order_relaxed);
    try {
        std::thread([work = work, readIt] { readIt(*work); }).detach();
    } catch (const std::system_error&) {
        readIt(*work); // With no thread to be had, the frame waits rather than the answer being lost.
    }
}

bool JsonReading::isDone() const {
    return work->isDone.load(std::memory_order_acquire);
}

std::optional<Json> JsonReading::take() {
    return isDone() ? std::move(work->json) : std::nullopt;
}

int JsonReading::underway() {
    return readings.load(std::memory_order_acquire);
}

} // namespace quorrin
