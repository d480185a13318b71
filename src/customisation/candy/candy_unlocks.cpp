#include "customisation/candy/candy_unlocks.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "production/hub/idle_manager.hpp"
#include "quests/story/quest_manager.hpp"

namespace quorrin::CandyUnlocks {
namespace {

using Topping = CandyVariation::Topping;

struct Family {
    char letter;
    /// In the order of Choice.
    int stages[8];
    ProductionMarks marks;
    double cornflakes, chocolateDrops, fruits;
};

constexpr Family families[] = {
    {'A', {2, 3, 4, 14, 17, 3, 4, 17}, {400, 500, 18, 0}, 2.5e72, 1e75, 2e78},
    {'B', {6, 5, 9, 16, 20}, {550, 600, 20, 0}, 3e78, 4.5e81, 2e84},
    {'D', {7, 8, 12, 18, 22}, {750, 850, 26, 0}, 1e81, 5e85, 7.5e88},
    {'E', {10, 13, 19, 23, 25}, {1700, 1750, 30, 150}, 8e89, 5e91, 7e94},
    {'F', {11, 15, 21, 24, 26}, {1850, 1900, 29, 400}, 5e94, 8e96, 1e97},
};

Family familyOf(std::string_view sceneId) {
    if (sceneId.size() == 2 && (sceneId[1] == '1' || sceneId[1] == '2'))
        for (const Family& family : families)
            if (family.letter == sceneId[0]) return family;
    return {};
}

bool* purchaseFlag(Topping topping) {
    GameSceneManager& scene = *scripts<GameSceneManager>();
    switch (topping) {
    case Topping::Cornflakes: return &scene.secondCandyVariationUnlocked;
    case Topping::ChocolateDrops: return &scene.thirdCandyVariationUnlocked;
    case Topping::Fruits: return &scene.fourthCandyVariationUnlocked;
    default: return nullptr;
    }
}

bool hasReachedFloorMark(const std::vector<FloorIdleProps>& floors, const ProductionMarks& marks) {
    if (marks.floor > std::ssize(floors)) return false;
    const FloorIdleProps& floor = floors[marks.floor - 1];
    return marks.floorLevel == 0 ? floor.unlocked : floor.idleLevel >= marks.floorLevel;
}

} // namespace

int unlockStage(std::string_view sceneId, Choice choice) {
    return familyOf(sceneId).stages[static_cast<int>(choice)];
}

bool isOpenAtStage(std::string_view sceneId, Choice choice, int stageIndex) {
    return stageIndex + 1 >= unlockStage(sceneId, choice);
}

bool isOpen(std::string_view sceneId, Choice choice) {
    const bool isIce = locationOf(sceneId) == Location::Location2;
    return isOpenAtStage(sceneId, choice, isIce ? QuestManager::currentStageIce() : QuestManager::currentStageChocolate());
}

ProductionMarks productionMarks(std::string_view sceneId) {
    return familyOf(sceneId).marks;
}

bool hasReachedMarkOf(Topping topping) {
    const IdleManager& production = *scripts<IdleManager>();
    const ProductionMarks marks = productionMarks(GameManager::getActiveSceneId());
    switch (topping) {
    case Topping::ChocolateFlakes: return production.harbourIdleProps.idleLevel >= marks.harbourLevel;
    case Topping::Nuts: return production.carIdleProps.idleLevel >= marks.trainLevel;
    case Topping::Sprinkles: return hasReachedFloorMark(production.productionIdlesProps, marks);
    default: return true;
    }
}

IdleNumber getUnlockCost(std::string_view sceneId, Topping topping) {
    switch (topping) {
    case Topping::Cornflakes: return familyOf(sceneId).cornflakes;
    case Topping::ChocolateDrops: return familyOf(sceneId).chocolateDrops;
    case Topping::Fruits: return familyOf(sceneId).fruits;
    default: return 0.0;
    }
}

bool isBought(Topping topping) {
    const bool* flag = purchaseFlag(topping);
    return !flag || *flag;
}

bool unlockVariation(Topping topping) {
    if (isBought(topping)) return true;
    GameManager& game = *scripts<GameManager>();
    const IdleNumber price = getUnlockCost(GameManager::getActiveSceneId(), topping);
    if (!game.hasEnoughCashMoneyToRemove(price)) {
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughCash");
        return false;
    }
    game.removeCashMoney(price);
    *purchaseFlag(topping) = true;
    return true;
}

} // namespace quorrin::CandyUnlocks
