/*
 * Gives the managers' enumerators the names from which text keys and sprite paths are built.
 */
#include "production_management/managers/manager_kinds.hpp"

namespace quorrin {

const char* toString(ManagerEffect effect) {
    switch (effect) {
    case ManagerEffect::CapacityIncrease: return "CapacityIncrease";
    case ManagerEffect::UpgradeCostDecrease: return "UpgradeCostDecrease";
    case ManagerEffect::LoadSpeedIncrease: return "LoadSpeedIncrease";
    case ManagerEffect::MoveSpeedIncrease: return "MoveSpeedIncrease";
    case ManagerEffect::EarnSpeedIncrease: return "EarnSpeedIncrease";
    }
    // Reached by a number without an enumerator: effect 2, for instance, lies in a gap of the enum
    // and yields an empty name.
    return "";
}

const char* toString(ManagerTitle title) {
    switch (title) {
    case ManagerTitle::Junior: return "Junior";
    case ManagerTitle::Professional: return "Professional";
    case ManagerTitle::Sage: return "Sage";
    }
    return "";
}

} // namespace quorrin
