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

/// Every step is an amount, so a tiny one counts as 0. Dividing by that must not make the cash infinite.
IdleNumber quotient(IdleNumber dividend, IdleNumber divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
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
        const IdleNumber capacity = happinessFactor * part.capacity;
        const IdleNumber move = happinessFactor * part.timeToAdd;
        const double count = part.numberOfFloorsOrWorkers;
        if (part.idleTypeName == "Floor") {
            total += quotient(capacity * count, move + part.loadTime);
            continue;
        }
        // The train or the ship is always alone in its list.
        repairZero(part.loadTime, "productionType.loadTime");
        const IdleNumber loading = quotient(capacity, happinessFactor * part.loadTime);
        total = part.idleTypeName == "Train" ? quotient(capacity, 2 * (quotient(count + 1, move) + loading))
                                             : quotient(capacity * count, 2 * (2.5 * move + loading));
    }
    // The numbers of a damaged file can overflow, and the result is paid into the player's cash.
    return std::isfinite(total) && total > 0 ? total : IdleNumber();
}

} // namespace quorrin
