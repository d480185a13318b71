#include "quests/tasks/quest_rewards.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

namespace quorrin::QuestRewards {

int chestKindOf(DifficultyLevel difficulty) {
    switch (difficulty) {
    case DifficultyLevel::NORMAL: return 1;
    case DifficultyLevel::HARD: return 2;
    case DifficultyLevel::CHAMPION: return 3;
    default: return 0;
    }
}

void addChest(int kind) {
    ChestManager& chests = *scripts<ChestManager>();
    switch (kind) {
    case 0: return chests.addCommonChest();
    case 1: return chests.addRareChest();
    case 2: return chests.addEpicChest();
    case 3: return chests.addLegendaryChest();
    }
}

void grantChest(QuestTask& task) {
    constexpr auto beginnerKey = "BeginnerQuestFulfilled";
    if (task.difficultyLevel == DifficultyLevel::CASH) return;
    if (task.difficultyLevel == DifficultyLevel::BEGINNER) {
        if (Preferences::getInt(beginnerKey) == 1) task.difficultyLevel = DifficultyLevel::EASY;
        Preferences::setInt(beginnerKey, 1);
    }
    addChest(chestKindOf(task.difficultyLevel));
}

IdleNumber cashUnit(double shareOfScene) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    if (contains(sceneId, "City")) return scripts<ProductionContinentManager>()->getTotalIdleCashForContinent(0, sceneId);
    return shareOfScene * scripts<IdleManager>()->CalculateIdleCash();
}

} // namespace quorrin::QuestRewards
