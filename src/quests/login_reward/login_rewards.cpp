/*
 * Holds the table of login rewards and carries out a claim. The stored stage is an index into the
 * table; a claim pays that entry, moves the stage on and then saves.
 */
#include "quests/login_reward/login_rewards.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "quests/login_reward/daily_reward_state.hpp"
#include "quests/tasks/quest_rewards.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using enum LoginReward::Kind;

void pay(const LoginReward& reward) {
    // Diamonds and boosts are credited first and then described for the congratulations; a chest
    // is left wholly to the quest rewards.
    CongratulationsManager& congratulations = *scripts<CongratulationsManager>();
    switch (reward.kind) {
    case Diamonds:
        GameManager::addDiamonds(reward.value, TaskForEarningDiamonds::DAILY_REWARD);
        return congratulations.setCongratulationsInfo("diamonds", "diamonds", 0);
    case Boost:
        BoostManager::getInstance().addBoostToList(
            {reward.boostName, 1, reward.value, static_cast<float>(reward.boostSeconds)});
        return congratulations.setCongratulationsInfo("boost", "x" + std::to_string(reward.value), 0);
    case Chest: return QuestRewards::presentChest(reward.value);
    }
}

} // namespace

// The order is the order of the days. A boost lists its factor, name and length in seconds, so
// 1'800 runs for half an hour.
const std::array<LoginReward, loginCycleDays> loginRewards{{
    {Diamonds, 25},
    {Boost, 2, "1d2x", 86'400},
    {Diamonds, 40},
    {Chest, 0},
    {Diamonds, 50},
    {Boost, 5, "30m5x", 1'800},
    {Chest, 1},
    {Diamonds, 60},
    {Boost, 20, "10m20x", 600},
    {Diamonds, 75},
    {Chest, 2},
    {Diamonds, 100},
    {Boost, 100, "1m100x", 60},
    {Chest, 3},
}};

int nextLoginReward() {
    // Keeps a stage from outside the table usable as an index: -1 becomes 0 and 20 becomes 13.
    return std::clamp(GameManager::getDailyRewardStage(), 0, loginCycleDays - 1);
}

void claimLoginReward() {
    // Paying comes before the stage moves, as both lines ask for the current index.
    pay(loginRewards[nextLoginReward()]);
    // Wraps at the end: 13 + 1 is 14, which gives 0 again.
    GameManager::setDailyRewardStage((nextLoginReward() + 1) % loginCycleDays);
    ++DailyRewardState::get().dailyRewardCollect;
    GameManager::setDailyRewardDate(Time::clock());
    // Comes last so that the new stage and date are set when the save starts.
    scripts<SaveLoadManager>()->Save();
}

} // namespace quorrin
