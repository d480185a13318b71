#pragma once

#include <memory>

namespace quorrin {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Owns something from a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace quorrin
