/*
 * Turns a task's difficulty into a chest, hands it out, and prices the unit of a cash reward. The
 * difficulty becomes a kind from 0 to 3, and that number then selects the sprite, the name key,
 * the congratulation and the ChestManager call.
 */
#include "quests/tasks/quest_rewards.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

namespace quorrin::QuestRewards {
namespace {

struct ChestLook {
    const char *rarity, *nameKey, *congratulation;
};
// The row number is the kind, so the order must agree with addChest and getRarityTypeFromChest.
// Rows are read without a range check: callers must pass 0 to 3.
constexpr ChestLook chestLooks[] = {{"Common", "WoodenChest", "wooden chest"},
                                    {"Rare", "IronChest", "iron chest"},
                                    {"Epic", "GoldChest", "golden chest"},
                                    {"Legendary", "LegendaryChest", "legendary chest"}};

void addChest(int kind) {
    ChestManager& chests = *scripts<ChestManager>();
    switch (kind) {
    case 0: return chests.addCommonChest();
    case 1: return chests.addRareChest();
    case 2: return chests.addEpicChest();
    case 3: return chests.addLegendaryChest();
    }
}

} // namespace

int getRarityTypeFromChest(DifficultyLevel difficulty) {
    switch (difficulty) {
    case DifficultyLevel::NORMAL: return 1;
    case DifficultyLevel::HARD: return 2;
    case DifficultyLevel::CHAMPION: return 3;
    default: return 0;
    }
}

std::string chestSprite(int kind) {
    return std::string("collectibles/chests/") + chestLooks[kind].rarity + "-closed";
}

std::string chestNameKey(int kind) {
    return chestLooks[kind].nameKey;
}

void presentChest(int kind) {
    addChest(kind);
    scripts<CongratulationsManager>()->setCongratulationsInfo("chest", chestLooks[kind].congratulation, 0);
}

void grantChest(QuestTask& task) {
    constexpr auto beginnerKey = "BeginnerQuestFulfilled";
    if (task.difficultyLevel == DifficultyLevel::CASH) return;
    if (task.difficultyLevel == DifficultyLevel::BEGINNER) {
        // The preference is read before it is set, so the first BEGINNER task keeps its level and
        // later ones become EASY in the caller's own task. Both levels map to kind 0, so the chest
        // is Common either way.
        if (Preferences::getInt(beginnerKey) == 1) task.difficultyLevel = DifficultyLevel::EASY;
        Preferences::setInt(beginnerKey, 1);
    }
    addChest(getRarityTypeFromChest(task.difficultyLevel));
}

IdleNumber cashUnit(double shareOfScene) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    // The share is not applied in a city. In a production scene, a share of 0.5 and idle cash of
    // 200 make a unit of 100.
    if (isCityName(sceneId)) return scripts<ProductionContinentManager>()->getTotalIdleCashForContinent(0, sceneId);
    return shareOfScene * scripts<IdleManager>()->CalculateIdleCash();
}

} // namespace quorrin::QuestRewards
