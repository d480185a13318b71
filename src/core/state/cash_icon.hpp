#pragma once

#include "core/state/location.hpp"

namespace quorrin {

/// The picture of a continent's cash.
constexpr const char* cashIconOf(Location location) {
    return location == Location::Location2 ? "icons/coinIce" : "icons/coin";
}

} // namespace quorrin
