#pragma once

#include "platform/services/time.hpp"
#include "quests/tasks/quest.hpp"

#include <memory>
#include <vector>

namespace quorrin {

/// The quest counter file: where the story and the daily quests stand, and all that other features count for them.
struct QuestCountersSave {
    int randomQuestCounter = 0;
    std::vector<QuestTask> dailyRandomQuests;
    std::vector<std::shared_ptr<Quest>> activeDailyRandomQuests;
    int weeklyQuestCounter = 0;
    Ticks weeklyTimer = 0;
    Ticks dailyQuestDate = 0;
    int storyQuestCounterChocolate = 0;
    int storyQuestCounterIcecream = 0;
    int storyStageChocolate = 0;
    int storyStageIcecream = 0;
    IdleNumber currentlyEarnedCash;
    std::vector<int> savedProdcutionBoostCounter;
    IdleNumber recentlySpentSuperCash;
    int zezoBoostCounter = 0;
    int activateManagersCounter = 0;
    int welcomeBackBoostCounter = 0;
    IdleNumber savedCashMoneyWithUpgradeDecreaseManager;
    int outfitsColorized = 0;
    int outfitsUpgraded = 0;
    int materialsForged = 0;
    int dailyrewardCollect = 0;

    void describe(Fields& f);

    /// Gathers every counter from its owner and writes the file.
    static void write();
    /// Hands every counter of the file to its owner. Without a file nothing changes.
    static void read();
};

} // namespace quorrin
