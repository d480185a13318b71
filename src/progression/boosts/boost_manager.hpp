#pragma once

#include "progression/boosts/boost_info.hpp"

#include <string_view>
#include <vector>

namespace quorrin {

/// The player's inventory boosts: those owned, stacked by name, and those started. Of each factor one runs at a time
/// and the others wait in line.
class BoostManager {
public:
    static BoostManager& getInstance();

    std::vector<BoostInfo>& getAvailableBoostsList() { return available; }
    std::vector<BoostInfo>& getRunnableBoostsList() { return runnable; }
    void setBoostInfos(std::vector<BoostInfo> availableBoosts, std::vector<BoostInfo> runnableBoosts);

    /// Gives the player one boost, whatever its `amount` says.
    void addBoostToList(BoostInfo boost);
    /// Null if none is owned. Valid until the list changes.
    BoostInfo* getBoostInfoFromAvailableBoostsList(std::string_view name);
    /// Puts one owned boost in line; the run loop starts it.
    void startBoostInList(const std::string& name);
    /// Copies of the running boost of this factor and of those waiting behind it.
    std::vector<BoostInfo> getRunnableBoostsWithSameFactor(int factor) const;

    /// The factors of running boosts add up; 1 with none.
    int getBoostsFactor() const;
    /// Waiting boosts count too.
    bool isAnyBoostRuning() const { return !runnable.empty(); }
    /// Drops ended boosts and starts waiting ones. A production scene calls it every frame.
    void BoostRunLoop();
    /// The Messenger's event after a pass that ended or started boosts.
    static constexpr auto changedEvent = "BIsC";

private:
    bool removeEndedBoosts();
    bool startWaitingBoosts();

    std::vector<BoostInfo> available;
    std::vector<BoostInfo> runnable;
};

} // namespace quorrin
