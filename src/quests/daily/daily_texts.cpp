/*
 * Turns a daily task into its sentence and picture, and a reward type into a sprite name. A
 * description is compared whole with the key tables first and then with a few special cases, and
 * the first match decides the wording. Chest sentences, scene names and ordinary icons come from
 * the story texts, so both kinds of quest share them. Nothing is kept here between calls.
 */
#include "quests/daily/daily_texts.hpp"

#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "quests/story/story_texts.hpp"
#include "quests/tasks/quest_rewards.hpp"

#include <algorithm>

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

/// Descriptions that read as another text.
constexpr std::pair<std::string_view, std::string_view> otherKeys[] = {
    {"BuyMilkshakeBar", "BuyMilkShakeBar"},
    {"UseManagerBoost", "ActivateManager"},
    {"DoubleOfflineTime", "DoubleOfflineTIme"},
};

/// Descriptions whose sentence counts the target, under a key of the same name.
constexpr std::string_view targetSentences[] = {
    "SpendDiamonds", "UnlockProduction", "HireManager", "ExecutiveManager", "EarnCash", "SaveCash", "ActivateSupply"};

std::string text(std::string_view key) {
    return ScriptTexts::Localize(key);
}

} // namespace

std::string localizeDescription(const QuestTask& task) {
    const std::string_view key = task.description;
    // Holds the target twice, as display text and as a plain number. Figures below that are not
    // the target pass 0 for the number.
    const Figure target{task.amountNeeded.ToString(), task.amountNeeded.getValue()};

    // Some of these name a level or a count of their own; the figure fills it in where they do.
    if (std::ranges::count(ownKeys, key)) return ScriptTexts::Sentence(key, {target});
    // These go through the plain lookup, so the target is not filled in: "UseManagerBoost" reads
    // as the text of "ActivateManager".
    for (const auto& [description, other] : otherKeys)
        if (description == key) return text(other);
    if (std::ranges::count(targetSentences, key)) return ScriptTexts::Sentence(key, {target});
    // The indicator counts from zero and the sentence from one, so 0 reads as "1". Adding 1LL
    // widens the sum, which keeps the largest int from overflowing.
    if (key == "LevelProduction")
        return ScriptTexts::Sentence(key, {target, {std::to_string(task.specialIndicator + 1LL), 0}});
    // The indicator stands for a scene here: it is turned into a scene id and then into that
    // scene's name. The target is not passed.
    if (key == "UpgradeLocation")
        return ScriptTexts::Sentence(
            key, {{StoryTexts::getProductionSceneName(getSceneIdBySpecialIndicator(task.specialIndicator)), 0}});
    if (key == "OpenChest") return StoryTexts::openChestsSentence(task);
    return "";
}

std::string getSpriteFromQuestTask(const QuestTask& task) {
    if (task.taskType != TaskType::SPECIAL_OPEN_CHESTS) return StoryTexts::getIconForTask(task);
    // Indicators 0 and 1 pick their own chest; any other value, such as -1 or 3, falls back to
    // chest 2.
    return QuestRewards::chestSprite(task.specialIndicator == 0 || task.specialIndicator == 1 ? task.specialIndicator
                                                                                              : 2);
}

std::string getRewardSprite(int rewardType) {
    // Read on each call, so the same reward type can give another sprite once the player has
    // changed location.
    const bool onChocolate = GameManager::getCurrentLocation() == Location::Location1;
    switch (rewardType) {
    case QuestTask::Cash: return onChocolate ? "icons/coin" : "icons/coinIce";
    case QuestTask::Diamonds: return "icons/diamond";
    case QuestTask::SuperCandies: return onChocolate ? "icons/superCandy" : "icons/superCandyIce";
    default: return "";
    }
}

} // namespace quorrin::DailyTexts
