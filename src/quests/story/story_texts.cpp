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

constexpr NamePair productionNames[] = {{"A1", "Camp Choc"},    {"B1", "Port Pralina"},  {"D1", "Cookie Coast"},
                                        {"E1", "Chocbar Bay"},  {"F1", "Donut Grove"},   {"A2", "Frosty Fruits"},
                                        {"B2", "Slushy Swamp"}, {"D2", "Popsicle Pole"}, {"E2", "Cone Creek"},
                                        {"F2", "Sandwich Site"}};

/// Descriptions that read: the text of the same key, the target.
constexpr std::string_view targetFollows[] = {"LevelTrain",     "LevelShip",   "UpgradeFactory",
                                              "UpgradeChimney", "UpgradePump", "UpgradeAssemblyLine"};

/// Descriptions that read: one text, the target, another text.
struct Frame {
    std::string_view description, before, after;
};
constexpr Frame targetBetween[] = {
    {"UnlockProduction", "Buy", "ProductionFacilities"},
    {"HireManager", "Buy", "Manager"},
    {"SpendDiamonds", "Spend", "SpendDiamonds"},
    {"ExecutiveManager", "Find", "ExecutiveManager"},
    {"SaveCash", "Save", "CostDecrease"},
    {"BoostCity", "BoostCity", "Times"},
    {"RunEntertainmentSupply", "RunEntertainmentSupply", "Hours"},
};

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

std::string textAt(std::initializer_list<std::string_view> keys, int index) {
    return index >= 0 && index < std::ssize(keys) ? text(keys.begin()[index]) : "";
}

} // namespace

std::string localizeDescription(const QuestTask& task) {
    const std::string_view key = task.description;
    const std::string target = task.amountNeeded.ToString();

    if (std::ranges::count(sentences, key)) return text(key);
    // A no-break space keeps the target with its last word, so that a wrapped goal never ends on a lone number.
    if (std::ranges::count(targetFollows, key)) return text(key) + "\u00a0" + target;
    for (const Frame& frame : targetBetween)
        if (frame.description == key) return fmt::format("{} {} {}", text(frame.before), target, text(frame.after));

    if (key == "BuyMilkshakeBar") return text("BuyMilkShakeBar");
    if (key == "EarnCash") return text("Earn") + " " + target;
    if (key == "DoubleOfflineTime") return text("DoubleOfflineTIme") + " " + target;
    if (key == "UpgradeLocation") return text(key) + " " + getSceneNameBySpecialIndicator(task);
    if (key == "OpenChest") return text("Open") + target + " " + getChestNameBySpecialIndicator(task);
    if (key == "BoostProduction")
        return fmt::format("{} {} {} {}", text(key), getSceneNameBySpecialIndicator(task), target, text("Times"));
    if (key == "UseManagerBoost")
        return fmt::format("{} {} {} {} {}", text("Improve"), getManagerEffectNameBySpecialIndicator(task), target,
                           text("Times"), text("ManagerHelp"));
    if (key == "LevelProduction")
        return fmt::format("{} {} {} {} {}", text("LevelProductionFacilities"), task.specialIndicator + 1LL, text("To"),
                           text("Level"), formatNumber(task.amountNeeded.getValue()));
    return "";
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
    if (task.taskType == TaskType::UPGRADE_SCM) return "Super Candy Machine";
    return task.scene == "Choclate_City" ? "Chocolate City" : "Icecream City";
}

std::string getSceneNameBySpecialIndicator(const QuestTask& task) {
    const std::string name = getProductionSceneName(task.scene);
    return name.empty() ? getProductionSceneName("A1") : name;
}

std::string getChestNameBySpecialIndicator(const QuestTask& task) {
    return textAt({"WoodenChest", "IronChests", "GoldenChest"}, task.specialIndicator);
}

std::string getManagerEffectNameBySpecialIndicator(const QuestTask& task) {
    if (task.specialIndicator < 1) return "";
    return textAt({"Capacity", "ProductionSpeed", "LoadSpeed", "MoveSpeed"}, task.specialIndicator - 1);
}

std::string getProgressText(const QuestTask& task) {
    const IdleNumber& shown = task.currentAmount > task.amountNeeded ? task.amountNeeded : task.currentAmount;
    return shown.ToString() + "/" + task.amountNeeded.ToString();
}

float getProgressPercent(const QuestTask& task) {
    return task.amountNeeded > 0 ? static_cast<float>(task.currentAmount / task.amountNeeded) : 1;
}

Location getLocationForQuestFromQuestTaskSceneName(const QuestTask& task) {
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
    if (difficulty != DifficultyLevel::CASH)
        return QuestRewards::chestSprite(QuestRewards::getRarityTypeFromChest(difficulty));
    return cashIconOf(GameManager::getCurrentLocation());
}

} // namespace quorrin::StoryTexts
