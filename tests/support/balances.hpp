#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"

/// The balances that a reward or a price changes, as the tables of rewards and prices read them.
namespace quorrin::balances {

inline IdleNumber cash() {
    return scripts<GameManager>()->getCashMoney();
}
inline IdleNumber diamonds() {
    return GameManager::getDiamonds();
}
inline IdleNumber superCandies() {
    return scripts<GameManager>()->getAmountOfSuperCandies();
}

} // namespace quorrin::balances
