#pragma once

namespace quorrin {

/// The kinds of production element: a candy house, the train, and the harbour with its ship.
enum class IdleType { Floor = 1, Car = 2, Base = 3 };

/// The stats of a production element. Despite their names, MOVE_TIME and EARN_TIME are speeds.
enum class IdleTypeIds {
    CAPACITY,
    LEVEL_UP_COST,
    UNLOCK_CASH,
    LOAD_SPEED,
    MOVE_TIME,
    EARN_TIME,
    AMOUNT_MONEY_MOVERS,
    UNLOCK_SUPER_CASH,
};
inline constexpr int idleTypeIdCount = 8;

/// "Floor", "Car" or "Base".
const char* toString(IdleType type);
/// "CAPACITY" and so on.
const char* toString(IdleTypeIds stat);

/// The stats that prestige, outfit levels, candy and Zezo's offers raise.
constexpr bool isOutputStat(IdleTypeIds stat) {
    return stat == IdleTypeIds::CAPACITY || stat == IdleTypeIds::LOAD_SPEED || stat == IdleTypeIds::EARN_TIME;
}

} // namespace quorrin
