#pragma once

#include "platform/scene/handle.hpp"
#include "platform/scene/run_state.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace quorrin {

/// Something that the device does for the game. Whoever starts the engine provides one of each kind.
class Service : public Tracked {
public:
    /// Called before every frame, and now and then while the game is paused.
    virtual void poll() {}
    /// The game is quitting: the last chance to finish work.
    virtual void finish() {}
};

struct ProvidedServices {
    std::vector<std::unique_ptr<Service>> all;
    /// Those of them that have something to do when polled, in the same order: most have not, and polling them
    /// all before every frame would only fetch each of them from memory.
    std::vector<Service*> polled;
};

template <class Interface>
struct ServiceSlot {
    Handle<Interface> provider;
};

/// Makes an Implementation the run's provider of Interface.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& provide(Args&&... args) {
    auto* provider = new Implementation(std::forward<Args>(args)...);
    runState<ProvidedServices>().all.emplace_back(provider);
    if constexpr (!std::is_same_v<decltype(&Implementation::poll), void (Service::*)()>)
        runState<ProvidedServices>().polled.push_back(provider);
    runState<ServiceSlot<Interface>>().provider = provider;
    return *provider;
}

template <class Interface>
Interface& service() {
    return *runState<ServiceSlot<Interface>>().provider;
}

} // namespace quorrin
