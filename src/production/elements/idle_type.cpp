/*
 * Turns element kinds and stats into their names, with an empty string for a value outside the
 * enumeration.
 */
#include "production/elements/idle_type.hpp"

namespace quorrin {

const char* toString(IdleType type) {
    switch (type) {
    case IdleType::Floor: return "Floor";
    case IdleType::Car: return "Car";
    case IdleType::Base: return "Base";
    }
    return "";
}

const char* toString(IdleTypeIds stat) {
    // The position is the enumerator's number, so a change to the order of IdleTypeIds must be
    // made here too.
    constexpr const char* names[idleTypeIdCount] = {
        "CAPACITY",  "LEVEL_UP_COST", "UNLOCK_CASH",         "LOAD_SPEED",
        "MOVE_TIME", "EARN_TIME",     "AMOUNT_MONEY_MOVERS", "UNLOCK_SUPER_CASH"};
    const int index = static_cast<int>(stat);
    return index >= 0 && index < idleTypeIdCount ? names[index] : "";
}

} // namespace quorrin
