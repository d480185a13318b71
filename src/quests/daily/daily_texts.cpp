#include "quests/daily/daily_texts.hpp"

#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "quests/story/story_texts.hpp"
#include "quests/tasks/quest_rewards.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin::DailyTexts {
namespace {

/// Descriptions that are the key of their text.
constexpr std::string_view ownKeys[] = {
    "BoostCity",           "BoostProduction",     "BuyBowlingCenter",     "BuyChocCream",       "BuyCinema",
    "BuyHotChoc",          "BuySkiPark",          "BuyThemePark",         "BuyWaffleHouse",     "CollectDailyReward",
    "ColorizeOutfits",     "ForgeMaterial",       "GetZezoBoost",         "LevelShip",          "LevelTrain",
    "RemoveBlockade",      "RemoveFirstBlockade", "RemoveSecondBlockade", "UnlockChocbarBay",   "UnlockConeCreek",
    "UnlockCookieCoast",   "UnlockDonutGrove",    "UnlockLibrary",        "UnlockPopsiclePole", "UnlockPortPralina",
    "UnlockSandwichSite",  "UnlockSchool",        "UnlockSecondHouse",    "UnlockSlushySwamp",  "UnlockThirdHouse",
    "UpgradeAssemblyLine", "UpgradeBakery",       "UpgradeChimney",       "UpgradeCinema",      "UpgradeCurling",
    "UpgradeFactory",      "UpgradeFirstHouse",   "UpgradeGingerbread",   "UpgradeHotChoc",     "UpgradeMilkshakeBar",
    "UpgradeOutfits",      "UpgradePump"};

/// Descriptions that read as one or two other texts.
struct Wording {
    std::string_view description, first, second = {};
};
constexpr Wording otherKeys[] = {
    {"BuyMilkshakeBar", "BuyMilkShakeBar"},
    {"UseManagerBoost", "ActivateManager"},
    {"DoubleOfflineTime", "DoubleOfflineTIme"},
    {"SpendDiamonds", "Spend", "SpendDiamonds"},
    {"UnlockProduction", "Buy", "ProductionFacilities"},
    {"HireManager", "Buy", "Manager"},
    {"ExecutiveManager", "Find", "ExecutiveManager"},
};

constexpr std::string_view chestNameKeys[] = {"WoodenChests", "IronChest", "GoldenChest"};

std::string text(std::string_view key) {
    return ScriptTexts::Localize(key);
}

} // namespace

std::string localizeDescription(const QuestTask& task) {
    const std::string_view key = task.description;
    const std::string target = task.amountNeeded.ToString();
    const int indicator = task.specialIndicator;

    if (std::ranges::count(ownKeys, key)) return text(key);
    for (const auto& [description, first, second] : otherKeys)
        if (description == key) return second.empty() ? text(first) : text(first) + " " + text(second);

    if (key == "EarnCash") return text("Earn") + " " + target;
    if (key == "SaveCash") return fmt::format("{} {} {}", text("Save"), target, text("CostDecrease"));
    if (key == "ActivateSupply") return fmt::format("{} {} {}", text(key), target, text("Hours"));
    if (key == "LevelProduction") return fmt::format("{} {}", text("LevelProductionFacilities"), indicator + 1LL);
    if (key == "UpgradeLocation")
        return text(key) + " " + StoryTexts::getProductionSceneName(getSceneIdBySpecialIndicator(indicator));
    if (key != "OpenChest") return "";
    const bool isNamed = indicator >= 0 && indicator < std::ssize(chestNameKeys);
    return text("OpenSingle") + " " + (isNamed ? text(chestNameKeys[indicator]) : "");
}

std::string getSpriteFromQuestTask(const QuestTask& task) {
    if (task.taskType != TaskType::SPECIAL_OPEN_CHESTS) return StoryTexts::getIconForTask(task);
    return QuestRewards::chestSprite(task.specialIndicator == 0 || task.specialIndicator == 1 ? task.specialIndicator
                                                                                              : 2);
}

std::string getRewardSprite(int rewardType) {
    const bool onChocolate = GameManager::getCurrentLocation() == Location::Location1;
    switch (rewardType) {
    case QuestTask::Cash: return onChocolate ? "icons/coin" : "icons/coinIce";
    case QuestTask::Diamonds: return "icons/diamond";
    case QuestTask::SuperCandies: return onChocolate ? "icons/superCandy" : "icons/superCandyIce";
    default: return "";
    }
}

} // namespace quorrin::DailyTexts
