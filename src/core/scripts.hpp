#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The base scene's object "Scripts", which carries the managers. Empty if there is none.
Handle<Object> scriptsObject();

/// The manager T on "Scripts", or an empty handle if this scene has none. Cheap enough for every frame.
template <class T>
Handle<T> scripts() {
    struct Cache {
        Handle<Object> owner;
        std::size_t componentCount = 0;
        Handle<T> manager;
    };
    Cache& cache = runState<Cache>();
    if (!cache.owner || cache.owner->components().size() != cache.componentCount) {
        const Handle<Object> owner = scriptsObject();
        if (!owner) return {};
        cache = {owner, owner->components().size(), owner->template get<T>()};
    }
    return cache.manager;
}

} // namespace quorrin
