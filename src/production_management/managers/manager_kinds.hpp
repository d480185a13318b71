#pragma once

namespace quorrin {

/// What a manager improves. The numbers are those of the matching IdleTypeIds.
enum class ManagerEffect {
    CapacityIncrease = 0,
    UpgradeCostDecrease = 1,
    LoadSpeedIncrease = 3,
    MoveSpeedIncrease = 4,
    EarnSpeedIncrease = 5,
};

enum class ManagerTitle { Junior, Professional, Sage };

/// The enumerator's name; empty for a number that has none.
const char* toString(ManagerEffect effect);
const char* toString(ManagerTitle title);

} // namespace quorrin
