#pragma once

#include "platform/scene/object.hpp"

#include <optional>

namespace quorrin {

/// The arrow that points at the train or the ship once money has waited for it for a while.
class IdleHint {
public:
    /// Once a frame while the vehicle stands still.
    void wait(Object& arrow, bool moneyIsWaiting);
    void dismiss(Object& arrow);

private:
    std::optional<double> waitingSince;
};

} // namespace quorrin
