#include "production_management/ledger/production_type.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/fields.hpp"

namespace quorrin {
namespace {

void repairZero(IdleNumber& value, const std::string& name) {
    if (value != 0) return;
    OrvelLogger::Error(name + " is 0 in calculation!");
    value = 1;
}

} // namespace

void ProductionType::describe(Fields& f) {
    f("idleTypeName", idleTypeName);
    f("capacity", capacity);
    f("loadTime", loadTime);
    f("timeToAdd", timeToAdd);
    f("numberOfFloorsOrWorkers", numberOfFloorsOrWorkers);
}

IdleNumber productionRate(std::vector<ProductionType>& parts, double happinessFactor) {
    if (happinessFactor == 0) {
        OrvelLogger::Error("factor is 0 in calculation! Happiness calculation failed!");
        happinessFactor = 1;
    }
    IdleNumber total;
    for (ProductionType& part : parts) {
        repairZero(part.capacity, "capacityWithFactor");
        repairZero(part.timeToAdd, "moveSpeedWithFactor");
        const double capacity = happinessFactor * part.capacity;
        const double move = happinessFactor * part.timeToAdd;
        const double count = part.numberOfFloorsOrWorkers;
        if (part.idleTypeName == "Floor") {
            total += capacity * count / (move + part.loadTime);
            continue;
        }
        // The train or the ship is always alone in its list.
        repairZero(part.loadTime, "productionType.loadTime");
        const double loading = capacity / (happinessFactor * part.loadTime);
        total = part.idleTypeName == "Train" ? capacity / (2 * ((count + 1) / move + loading))
                                             : capacity * count / (2 * (2.5 * move + loading));
    }
    return total;
}

} // namespace quorrin
