#pragma once

#include "production/elements/idle_type.hpp"
#include "production/elements/transport_balance.hpp"

/// The numbers of the train. Levels count from 0.
namespace quorrin::TrainBalance {

inline constexpr int _boostLevels[] = {9,    39,   79,   149,  249,  349,  449,  549,  649,
                                       749,  849,  949,  1049, 1149, 1249, 1349, 1449, 1549,
                                       1649, 1749, 1849, 1949, 2049, 2149, 2249, 2349, 2449};
inline constexpr IdleTypeIds supportedIdleTypeIdsList[] = {IdleTypeIds::CAPACITY, IdleTypeIds::LOAD_SPEED,
                                                           IdleTypeIds::MOVE_TIME, IdleTypeIds::AMOUNT_MONEY_MOVERS};

double startValue(IdleTypeIds stat, int level);
/// What reaching this level multiplies the stat by; 0 for a stat that does not grow that way.
double levelFactor(IdleTypeIds stat, int level);
/// What reaching this level adds to the speed.
double speedGain(int level);
/// Which of the three looks the station has.
int buildingStage(int level);
float managerStrength(ManagerTitle title, ManagerEffect effect);

} // namespace quorrin::TrainBalance
