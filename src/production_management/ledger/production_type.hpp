#pragma once

#include "core/amounts/idle_number.hpp"

#include <string>
#include <vector>

namespace quorrin {

class Fields;

/// One production part of a closed scene, stored without the happiness factor that it had when it was saved.
struct ProductionType {
    /// "Floor", "Train" or "Ship".
    std::string idleTypeName;
    IdleNumber capacity{};
    /// A speed, despite its name: earning for a floor, loading for the train and the ship.
    IdleNumber loadTime{};
    /// The move speed.
    IdleNumber timeToAdd{};
    int numberOfFloorsOrWorkers = 0;

    void describe(Fields& f);
};

/// The cash per second of a scene's weakest link at this happiness factor. Zero speeds and capacities are repaired.
IdleNumber productionRate(std::vector<ProductionType>& parts, double happinessFactor);

} // namespace quorrin
