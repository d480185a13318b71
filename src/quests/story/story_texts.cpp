/*
 * Turns a story task into what the player sees: a sentence, place names, progress figures and
 * sprite names. The functions keep no state and leave the task unchanged. The sentence path picks
 * a text key from `description` and fills it with figures taken from the target, the scene or the
 * special indicator. A description or scene id that is not known here ends in an empty string
 * rather than an error, so callers must cope with one. The picture path starts from the task type
 * instead and falls back to the icon.
 */
#include "quests/story/story_texts.hpp"

#include "city/buildings/building_tables.hpp"
#include "core/state/cash_icon.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "quests/tasks/quest_rewards.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin::StoryTexts {
namespace {

using NamePair = std::pair<std::string_view, std::string_view>;

// These names are returned as they stand, without a lookup in ScriptTexts.
constexpr NamePair productionNames[] = {{"A1", "Camp Choc"},    {"B1", "Port Pralina"},  {"D1", "Cookie Coast"},
                                        {"E1", "Chocbar Bay"},  {"F1", "Donut Grove"},   {"A2", "Frosty Fruits"},
                                        {"B2", "Slushy Swamp"}, {"D2", "Popsicle Pole"}, {"E2", "Cone Creek"},
                                        {"F2", "Sandwich Site"}};

/// Descriptions whose sentence counts the target, under a key of the same name.
constexpr std::string_view targetSentences[] = {"EarnCash",
                                                "LevelTrain",
                                                "LevelShip",
                                                "UpgradeFactory",
                                                "UpgradeChimney",
                                                "UpgradePump",
                                                "UpgradeAssemblyLine",
                                                "UnlockProduction",
                                                "HireManager",
                                                "SpendDiamonds",
                                                "ExecutiveManager",
                                                "SaveCash",
                                                "RunEntertainmentSupply"};

/// Descriptions that are the key of a whole sentence.
constexpr std::string_view sentences[] = {
    "RemoveBlockade",    "RemoveFirstBlockade", "RemoveSecondBlockade", "GetRodive",          "GetZezoBoost",
    "UnlockOutfit",      "UnlockPortPralina",   "UnlockCookieCoast",    "UnlockChocbarBay",   "UnlockDonutGrove",
    "UnlockSlushySwamp", "UnlockPopsiclePole",  "UnlockConeCreek",      "UnlockSandwichSite", "UnlockSecondHouse",
    "UnlockThirdHouse",  "UnlockSchool",        "UnlockLibrary",        "UpgradeFirstHouse",  "UpgradeBakery",
    "UpgradeHotChoc",    "UpgradeMilkshakeBar", "UpgradeGingerbread",   "UpgradeCinema",      "UpgradeThemePark",
    "UpgradeCurling",    "UpgradeSkiPark",      "BuyHotChoc",           "BuyChocCream",       "BuyWaffleHouse",
    "BuyCinema",         "BuyBowlingCenter",    "BuyThemePark",         "BuySkiPark"};

std::string text(std::string_view key) {
    return ScriptTexts::Localize(key);
}

// An index outside the list gives empty text instead of a lookup: with four keys, 0 to 3 are
// looked up, while -1 and 4 are not.
std::string textAt(std::initializer_list<std::string_view> keys, int index) {
    return index >= 0 && index < std::ssize(keys) ? text(keys.begin()[index]) : "";
}

// Pairs the text to print with the plain number behind it, so that a sentence receives both.
Figure figureOf(const IdleNumber& amount) {
    return {amount.ToString(), amount.getValue()};
}

/// A name in a sentence, which counts nothing.
Figure named(std::string name) {
    return {std::move(name), 0};
}

} // namespace

// Descriptions are matched exactly, case included, and the first match returns. The two lists
// share no entry, so their order does not matter; a description that needs other figures or a
// differently named text key has its own line below them. A new description must join a list or
// get such a line, or its task reads as empty text.
std::string localizeDescription(const QuestTask& task) {
    const std::string_view key = task.description;
    const Figure target = figureOf(task.amountNeeded);

    if (std::ranges::count(sentences, key)) return text(key);
    if (std::ranges::count(targetSentences, key)) return ScriptTexts::Sentence(key, {target});
    // The text key has a capital S in "Shake" and the description does not, so this one cannot go
    // through the list of whole sentences.
    if (key == "BuyMilkshakeBar") return text("BuyMilkShakeBar");
    // The daily goal of the same name reads without a figure, so the story appends its own.
    if (key == "DoubleOfflineTime") return text("DoubleOfflineTIme") + "\u00a0" + target.shown;
    if (key == "UpgradeLocation") return ScriptTexts::Sentence(key, {named(getSceneNameBySpecialIndicator(task))});
    if (key == "OpenChest") return openChestsSentence(task);
    if (key == "BoostProduction")
        return ScriptTexts::Sentence("BoostProductionTimes", {target, named(getSceneNameBySpecialIndicator(task))});
    if (key == "BoostCity") return ScriptTexts::Sentence("BoostCityTimes", {target});
    if (key == "UseManagerBoost")
        return ScriptTexts::Sentence(key, {target, named(getManagerEffectNameBySpecialIndicator(task))});
    // The floor's indicator counts from 0 but is shown from 1, so 4 reads as "5". Adding 1LL
    // widens the sum first, which keeps even the largest int from overflowing.
    if (key == "LevelProduction")
        return ScriptTexts::Sentence(key, {{formatNumber(task.amountNeeded.getValue()), task.amountNeeded.getValue()},
                                           named(std::to_string(task.specialIndicator + 1LL))});
    return "";
}

std::string openChestsSentence(const QuestTask& task) {
    constexpr std::string_view keys[] = {"OpenWoodenChests", "OpenIronChests", "OpenGoldenChests"};
    const int kind = task.specialIndicator;
    // Kinds 0, 1 and 2 have their own sentence; any other value, such as 3 or -1, gets the general
    // one with the same count.
    return ScriptTexts::Sentence(kind >= 0 && kind < std::ssize(keys) ? keys[kind] : "OpenChests",
                                 {figureOf(task.amountNeeded)});
}

std::string getProductionSceneName(std::string_view sceneId) {
    for (const auto& [id, name] : productionNames)
        if (id == sceneId) return std::string(name);
    return "";
}

std::string getSceneNameForQuest(const QuestTask& task) {
    if (task.scene == QuestTask::allScenes) return text("AllScenes");
    if (task.scene == QuestTask::productionScenes) return text("ProductionScenes");
    if (task.scene != "Choclate_City" && task.scene != "Icecream_City") return getProductionSceneName(task.scene);
    // In either city, a machine upgrade names the machine as its place instead of the city.
    if (task.taskType == TaskType::UPGRADE_SCM) return "Super Candy Machine";
    return task.scene == "Choclate_City" ? "Chocolate City" : "Icecream City";
}

// The name comes from `scene`: "E2" gives "Cone Creek". A city, "AllScenes" or "Production" is not
// in the table and falls back to "Camp Choc", so the sentence is not left with a gap.
std::string getSceneNameBySpecialIndicator(const QuestTask& task) {
    const std::string name = getProductionSceneName(task.scene);
    return name.empty() ? getProductionSceneName("A1") : name;
}

std::string getManagerEffectNameBySpecialIndicator(const QuestTask& task) {
    // Effects count from 1: 1 is "Capacity", 4 is "MoveSpeed" and 5 gives empty text. Testing
    // before subtracting keeps the lowest int from overflowing.
    if (task.specialIndicator < 1) return "";
    return textAt({"Capacity", "ProductionSpeed", "LoadSpeed", "MoveSpeed"}, task.specialIndicator - 1);
}

std::string getProgressText(const QuestTask& task) {
    // Progress beyond the target is shown as the target, so 7 of 5 reads "5/5".
    const IdleNumber& shown = task.currentAmount > task.amountNeeded ? task.amountNeeded : task.currentAmount;
    return shown.ToString() + "/" + task.amountNeeded.ToString();
}

float getProgressPercent(const QuestTask& task) {
    // A target of 0 counts as done, which also avoids dividing by it. The share is not capped: 6
    // of 4 gives 1.5, so a bar that must stop at full has to limit it itself.
    return task.amountNeeded > 0 ? static_cast<float>(task.currentAmount / task.amountNeeded) : 1;
}

Location getLocationForQuestFromQuestTaskSceneName(const QuestTask& task) {
    // A digit decides first, as in "B1" or "F2"; the city ids contain none and are told apart by
    // their words. "AllScenes" and "Production" match neither way and give UnknownLocation.
    const bool inCity = isCityName(task.scene);
    if (contains(task.scene, "1")) return Location::Location1;
    if (contains(task.scene, "2") || (inCity && contains(task.scene, "Ice"))) return Location::Location2;
    return inCity && contains(task.scene, "Choclate") ? Location::Location1 : Location::UnknownLocation;
}

std::string getIconForTask(const QuestTask& task) {
    return fmt::format("quests/{}", toString(task.taskType));
}

std::string getPictureForTask(const QuestTask& task) {
    const auto building = [&task](BuildingTypes kind) {
        // The indicator selects the building. For an upgrade the target is a level, so the sprite
        // is asked for at the level to be reached, not the present one.
        return buildingSprite(locationOf(task.scene), kind, task.specialIndicator, truncateToInt(task.amountNeeded));
    };
    switch (task.taskType) {
    case TaskType::UNLOCK_CITY_HOUSE:
    case TaskType::UPGRADE_HOUSE: return building(BuildingTypes::House);
    case TaskType::UNLOCK_FOOD_SUPPLY:
    case TaskType::UPGRADE_FOOD_SUPPLY: return building(BuildingTypes::FoodStation);
    case TaskType::UNLOCK_ENTERTAINMENT_SUPPLY:
    case TaskType::UPGRADE_ENTERTAINMENT_SUPPLY: return building(BuildingTypes::Entertainment);
    case TaskType::UNLOCK_SPECIAL_BUILDING: return building(BuildingTypes::Special);
    default: return getIconForTask(task);
    }
}

std::string getChestSpriteForQuest(DifficultyLevel difficulty) {
    // CASH has to be sorted out first, because getRarityTypeFromChest would turn it into 0, the
    // Common chest.
    if (difficulty != DifficultyLevel::CASH)
        return QuestRewards::chestSprite(QuestRewards::getRarityTypeFromChest(difficulty));
    return cashIconOf(GameManager::getCurrentLocation());
}

} // namespace quorrin::StoryTexts
