/*
 * Holds the boosts a player owns and those put in line, and moves them from one list to the other.
 * startBoostInList takes one from the stock and adds it to the line with its clock at 0;
 * BoostRunLoop then drops what has ended and starts whatever finds its factor free. Callers get
 * references or pointers into these lists, which a later change may invalidate.
 */
#include "progression/boosts/boost_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/scene/messenger.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {
namespace {

void logBoost(const BoostInfo& boost, const char* event) {
    OrvelLogger::Info(fmt::format("Boost {} with factor {} {}", boost.name, boost.factor, event));
}

} // namespace

BoostManager& BoostManager::getInstance() {
    return runState<BoostManager>();
}

void BoostManager::setBoostInfos(std::vector<BoostInfo> availableBoosts, std::vector<BoostInfo> runnableBoosts) {
    available = std::move(availableBoosts);
    runnable = std::move(runnableBoosts);
}

// Stacking goes by name alone: if the name is already owned, the stock rises by one and the factor
// and length of the new boost are ignored.
void BoostManager::addBoostToList(BoostInfo boost) {
    if (BoostInfo* owned = getBoostInfoFromAvailableBoostsList(boost.name)) {
        ++owned->amount;
        return;
    }
    boost.amount = 1;
    available.push_back(std::move(boost));
}

BoostInfo* BoostManager::getBoostInfoFromAvailableBoostsList(std::string_view name) {
    const auto found = std::ranges::find(available, name, &BoostInfo::name);
    return found == available.end() ? nullptr : &*found;
}

void BoostManager::startBoostInList(const std::string& name) {
    const auto owned = std::ranges::find(available, name, &BoostInfo::name);
    if (owned == available.end()) return;
    // A new record is built rather than the stack copied, so the one in line has an amount of 1
    // and a clock not yet started. It must be made before the erase below, which ends the use of
    // owned.
    runnable.emplace_back(owned->name, 1, owned->factor, owned->durationInSeconds);
    if (--owned->amount <= 0) available.erase(owned);
}

std::vector<BoostInfo> BoostManager::getRunnableBoostsWithSameFactor(int factor) const {
    std::vector<BoostInfo> same;
    for (const BoostInfo& boost : runnable)
        if (boost.factor == factor) same.push_back(boost);
    return same;
}

// Factors are added, not multiplied: 2 and 5 running together give 7. Waiting boosts are left out.
int BoostManager::getBoostsFactor() const {
    int sum = 0;
    for (const BoostInfo& boost : runnable)
        if (boost.isStarted()) sum += boost.factor;
    return sum == 0 ? 1 : sum;
}

void BoostManager::BoostRunLoop() {
    // Removal comes first, so that the next boost in line can take the freed place in the same
    // pass. Its result is kept aside because both steps must run, whatever either returns.
    const bool endedAny = removeEndedBoosts();
    if (startWaitingBoosts() || endedAny) Messenger::broadcast(changedEvent);
}

bool BoostManager::removeEndedBoosts() {
    // This also catches a boost whose clock a panel has cleared by asking for its time: it must not start over.
    const auto removed = std::erase_if(runnable, [](BoostInfo& boost) {
        boost.catchClockSetBack();
        if (!boost.timeEnded()) return false;
        logBoost(boost, "ended");
        logBoost(boost, "removed");
        return true;
    });
    return removed > 0;
}

bool BoostManager::startWaitingBoosts() {
    bool startedAny = false;
    for (BoostInfo& boost : runnable) {
        // Checked afresh for each boost, so one started earlier in this loop already blocks the
        // next. With 2, 2 and 5 all waiting, the first 2 and the 5 start, and the second 2 stays
        // in line.
        const auto holdsItsPlace = [&](const BoostInfo& other) {
            return other.isStarted() && other.factor == boost.factor;
        };
        if (boost.isStarted() || std::ranges::any_of(runnable, holdsItsPlace)) continue;
        boost.startBoostInList();
        logBoost(boost, "started");
        startedAny = true;
    }
    return startedAny;
}

} // namespace quorrin
