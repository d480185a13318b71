/*
 * Works out how long a supply lasts, whom it serves and what changes when workers arrive or leave.
 * Nothing counts down here: a supply stores its filled time and its start, and what is left is
 * derived from the current time that the caller passes in.
 */
#include "city/state/supply.hpp"

#include "platform/text/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace quorrin {

namespace {

void spreadStock(Supply& supply, int newcomers, Ticks now) {
    const double remaining = supply.supplyTime - secondsBetween(supply.startTimeTicks, now);
    const int workers = supply.actualSupply + newcomers;
    if (remaining <= 0 || workers <= 0) return;
    // The stock in worker-seconds stays the same: 600 seconds left for 10 workers become 400 when
    // 5 more join, as 600 * 10 / 15. The elapsed time is already taken off here, so the start has
    // to move to now or it would be counted twice.
    supply.supplyTime = static_cast<float>(remaining * supply.actualSupply / workers);
    supply.actualSupply = workers;
    supply.startTimeTicks = now;
}

} // namespace

double Supply::remainingSeconds(Ticks now) const {
    return supplyTime - std::trunc(secondsBetween(startTimeTicks, now));
}

bool Supply::hasRunOut(Ticks now) const {
    // Both moments are cut to whole seconds before they are subtracted, so a fill of 10.9 seconds
    // ends once the clock's second has advanced by 10. A supply that was ended is no longer filled
    // and does not run out a second time.
    const auto elapsed = static_cast<double>(now / ticksPerSecond - startTimeTicks / ticksPerSecond);
    return isFilled() && elapsed >= std::trunc(supplyTime);
}

void Supply::end() {
    actualSupply = 0;
    supplyTime = 0;
    startTimeTicks = 0;
}

int suppliedWorkers(std::span<Supply* const> supplies, Ticks now) {
    int workers = 0;
    for (const Supply* supply : supplies)
        if (supply->isUnlocked && supply->remainingSeconds(now) >= 0) workers += supply->actualSupply;
    return workers;
}

int servedCount(const Supply& supply, int workers, int supplied) {
    const int capacity = supply.maxSupplyCapacity;
    const int guests = supply.actualSupply;
    const int waiting = workers - supplied;
    if (workers < capacity) return waiting + guests;
    if (waiting >= capacity || guests == capacity) return capacity;
    const int served = waiting + guests;
    return std::min(served == 0 ? guests : served, capacity);
}

int cappedFillTime(const Supply& supply, double seconds, Ticks now) {
    // A supply past its end has negative time left, which would enlarge the room if it were not
    // raised to 0. With 80,000 seconds still running, a fill of 10,000 is cut to 6,400.
    const double room = maxSupplyTime - std::max(supply.remainingSeconds(now), 0.0);
    return std::max(truncateToInt(std::min(seconds, room)), 0);
}

void placeWorkers(std::span<Supply* const> supplies, int newcomers, Ticks now, void (*report)(const Supply&, int)) {
    for (Supply* supply : supplies) {
        if (!supply->isFilled()) continue;
        const int placed = std::min(newcomers, std::max(supply->maxSupplyCapacity - supply->actualSupply, 0));
        spreadStock(*supply, placed, now);
        if (report) report(*supply, placed);
        newcomers -= placed;
        if (newcomers == 0) return;
    }
}

float trimSurplus(std::span<Supply* const> supplies, int surplus) {
    int left = surplus;
    float filledTime = 0;
    for (Supply* supply : supplies) {
        if (left <= 0 || !supply->isUnlocked) continue;
        filledTime += supply->supplyTime;
        // With a surplus of 5 over buildings of 3 and 4 workers, the first is emptied and loses
        // its time, while the second keeps 2 workers and its time.
        if (left > supply->actualSupply) supply->supplyTime = 0;
        const int leaving = std::min(left, supply->actualSupply);
        supply->actualSupply -= leaving;
        left -= leaving;
    }
    // Generous on purpose: the whole surplus is refunded for every building that it touched.
    return filledTime * static_cast<float>(surplus);
}

} // namespace quorrin
