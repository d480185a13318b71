#pragma once

#include "platform/scene/run_state.hpp"
#include "platform/scene/signal.hpp"

#include <map>
#include <string>

namespace quorrin {

/// Broadcasts by event name: `Messenger::event("Name").add(this, ...)` listens, `broadcast("Name")` tells.
class Messenger {
public:
    static Signal<>& event(const std::string& name) { return runState<Messenger>().events[name]; }
    static void broadcast(const std::string& name) { event(name)(); }

private:
    std::map<std::string, Signal<>> events;
};

} // namespace quorrin
