#pragma once

#include "platform/storage/json.hpp"

#include <atomic>
#include <functional>

namespace quorrin {

/// Reads a JSON text on a thread of its own, so that a long web answer does not hold up the frames while it is read:
/// two megabytes take tens of milliseconds, more than a frame has. The thread touches nothing but the text and its
/// tree, and a reading that nobody waits for any more runs to its end and is dropped.
class JsonReading {
public:
    /// `beside` is done on the same thread with the tree, if the text is JSON, before the reading counts as done.
    explicit JsonReading(std::string text, std::function<void(const Json&)> beside = {});

    bool isDone() const;
    /// Once done: the tree, or nothing if the text is no JSON.
    std::optional<Json> take();

    /// How many texts are being read at this moment. Tests, whose game time runs far faster than the clock, give
    /// these real time as they give it to requests on their way.
    static int underway();

private:
    struct Work {
        std::string text;
        std::optional<Json> json;
        std::atomic<bool> isDone = false;
    };
    std::shared_ptr<Work> work;
};

} // namespace quorrin
