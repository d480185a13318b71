#pragma once

#include "city/state/supply.hpp"

#include <vector>

namespace quorrin {

inline constexpr double fullHappiness = 100;
inline constexpr int secondsPerHour = 3600;

/// What a happiness does to production: 0.5 to 1.25, or 0 for a value that is no happiness.
double happinessFactorOf(double happiness);

/// So many workers went without one of their two needs for so many full hours.
struct Shortage {
    int workers;
    int hours;
};

/// The happiness after these shortages. It stops at the share of needs that were met, and is lifted to it from below.
double calculateHappinessDecrease(double happiness, const std::vector<Shortage>& shortages, int totalWorkers);

/// Food or entertainment, as the player left it.
struct NeedWhenLeft {
    int supplied;
    std::vector<Supply*> supplies;
};

/// What the workers missed while the player was away.
struct Absence {
    struct Need {
        int unsuppliedAtStart = 0;
        /// A supply ended an hour ago or earlier.
        bool ranOut = false;
    };

    std::vector<Shortage> shortages;
    Need entertainment, food;
    /// The start of the hour of shortage that is not yet full.
    Ticks decreaseMark = 0;
};

Absence reviewAbsence(const NeedWhenLeft& entertainment, const NeedWhenLeft& food, int workers, Ticks decreaseMark,
                      Ticks now);

} // namespace quorrin
