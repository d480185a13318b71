/*
 * Calls listeners in the order in which they were added, passing over those whose owner is gone.
 * Removing one only empties its owner; the entry itself is erased by a later add.
 */
#pragma once

#include "platform/scene/handle.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace quorrin {

/// A list of listeners, each of which ends with its owner.
template <class... Args>
class Signal {
public:
    void add(const Tracked* owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
    }

    template <class Owner, class Base, class Result, class... Parameters>
    void add(Owner* owner, Result (Base::*method)(Parameters...)) {
        // Holds the plain pointer, which is used only while the owner's handle is still set.
        add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of this owner.
    void remove(const Tracked* owner) {
        for (const auto& entry : listeners)
            if (entry->owner == owner) entry->owner = nullptr;
    }

    void clear() {
        for (const auto& entry : listeners)
            entry->owner = nullptr;
    }

    void operator()(Args... args) const {
        // Listeners may add and remove listeners.
        for (const auto& entry : std::vector(listeners))
            if (entry->owner) entry->call(args...);
    }

private:
    struct Listener {
        Handle<const Tracked> owner;
        std::function<void(Args...)> call;
    };
    // Shared, so that a call in progress, which walks a copy, sees a removal at once.
    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace quorrin
