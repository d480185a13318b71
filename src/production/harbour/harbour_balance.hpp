#pragma once

#include "production/elements/idle_type.hpp"
#include "production/elements/transport_balance.hpp"

/// The numbers of the harbour and its ship. Levels count from 0.
namespace quorrin::HarbourBalance {

inline constexpr int _boostLevels[] = {19,   49,   99,   199,  299,  399,  499,  599,  699,
                                       799,  899,  999,  1099, 1199, 1299, 1399, 1499, 1599,
                                       1699, 1799, 1899, 1999, 2099, 2199, 2299, 2399, 2499};
inline constexpr IdleTypeIds supportedIdleTypeIdsList[] = {IdleTypeIds::CAPACITY, IdleTypeIds::MOVE_TIME,
                                                           IdleTypeIds::LOAD_SPEED, IdleTypeIds::AMOUNT_MONEY_MOVERS};

double startValue(IdleTypeIds stat, int level);
/// What reaching this level multiplies the stat by; 0 for a stat that the harbour lacks.
double levelFactor(IdleTypeIds stat, int level);
int workers(int level);
/// Which of the three looks the harbour has.
int buildingStage(int level);
float managerStrength(ManagerTitle title, ManagerEffect effect);

} // namespace quorrin::HarbourBalance
