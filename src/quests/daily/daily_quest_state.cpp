/*
 * Supplies the tasks behind the daily quests: a fixed table of rows is turned into fresh tasks,
 * which shufflePool puts in random order for the day, and one extra row stands in for a collected
 * quest. The rest works out when the week ends and how targets grow with the player.
 */
#include "quests/daily/daily_quest_state.hpp"

#include "platform/services/random.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using enum TaskType;
using enum DifficultyLevel;
using enum QuestTask::Reward;

struct Row {
    double target;
    const char* description;
    DifficultyLevel difficulty;
    TaskType type;
    int indicator;
    const char* scene;
    QuestTask::Reward reward;
    int amount;

    // Progress starts at 0.0, and amount goes before reward, the reverse of their order in Row.
    QuestTask task() const {
        return {target, 0.0, false, description, difficulty, type, indicator, scene, amount, reward};
    }
};

constexpr Row pool[] = {
    {5, "BoostProduction", NORMAL, SPECIAL_BOOST_PRODUCTION, 0, "AllScenes", Diamonds, 25},
    {3, "OpenChest", HARD, SPECIAL_OPEN_CHESTS, 1, "AllScenes", Cash, 1350},
    {1, "OpenChest", HARD, SPECIAL_OPEN_CHESTS, 2, "AllScenes", Cash, 1800},
    {5, "GetZezoBoost", NORMAL, SPECIAL_WATCH_ZEZO_BOOST, 0, "Production", Diamonds, 25},
    {1, "BoostCity", NORMAL, SPECIAL_BOOST_CITY, 0, "Choclate_City", SuperCandies, 1800},
    {25, "UseManagerBoost", EASY, SPECIAL_ACTIVATE_MANAGER_BOOST, 4, "Production", Cash, 1350},
    {100, "SpendDiamonds", EASY, SPECIAL_BUY_FOR_GEMS, 0, "AllScenes", Cash, 1350},
    {2, "ColorizeOutfits", NORMAL, SPECIAL_COLORIZE_OUTFIT, 0, "AllScenes", Cash, 900},
    {1, "UpgradeOutfits", NORMAL, SPECIAL_UPGRADE_OUTFIT, 0, "AllScenes", Cash, 1800},
    {2, "ForgeMaterial", NORMAL, SPECIAL_FORGE_MATERIAL, 0, "AllScenes", Diamonds, 25},
    {1, "CollectDailyReward", NORMAL, SPECIAL_COLLECT_DAILY_REWARD, 0, "AllScenes", Cash, 900},
    {12, "ActivateSupply", NORMAL, ACTIVATE_SUPPLY, 12, "Choclate_City", SuperCandies, 900},
};

constexpr Row placeholder{
    10, "DoubleOfflineTime", NORMAL, NO_RANDOM_QUEST, DailyQuestState::placeholderMark, "AllScenes", NoReward, 0};

} // namespace

// A week begun on a Monday at 15:00 ends the next Monday at 0:00, short of seven full days.
Ticks DailyQuestState::endOfWeek() const {
    constexpr double secondsPerWeek = 7 * 86'400;
    return startOfDay(addSeconds(weeklyTimer, secondsPerWeek));
}

// Rebuilds the pool first, so no progress carries over from the day before.
void DailyQuestState::shufflePool() {
    dailyRandomQuests = allRandomTasks();
    Random::shuffle(dailyRandomQuests);
}

std::vector<QuestTask> allRandomTasks() {
    std::vector<QuestTask> tasks;
    for (const Row& row : pool)
        tasks.push_back(row.task());
    return tasks;
}

QuestTask placeholderTask() {
    return placeholder.task();
}

// Picks the first step strictly above the count: 3 managers give 6, and 25 or more give 100.
int getAmountOfExecutivesNeeded(int currentManagers) {
    for (int target : {3, 6, 10, 15, 25})
        if (currentManagers < target) return target;
    return 100;
}

// Never below 100,000: an idle cash of 5 comes to 90,000 and is raised, while 10 gives 180,000.
double getAmountOfCashNeededToBeSaved(double idleCash) {
    // An hour's income; idle cash is a fifth of the running rate.
    return std::max(idleCash * 5 * 3600, 100'000.0);
}

} // namespace quorrin
