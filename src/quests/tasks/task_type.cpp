/*
 * Gives task types and difficulty levels their names by using the enum value as a table index, so
 * each table must follow the order of its enum.
 */
#include "quests/tasks/task_type.hpp"

#include <iterator>

namespace quorrin {

std::string_view toString(TaskType type) {
    static constexpr std::string_view names[] = {
        "EARN_CASH",
        "HIRE_MANAGERS",
        "UNLOCK_PRODUCTION_FACILITY",
        "LEVEL_PRODUCTION",
        "LEVEL_TRAIN",
        "LEVEL_SHIP",
        "REMOVE_BLOCKADE",
        "UNLOCK_NEW_LOCATION",
        "UPGRADE_LOCATION",
        "GET_RODIVE",
        "UPGRADE_SCM",
        "ACTIVATE_SUPPLY",
        "ACTIVATE_ENTERTAINMENT_SUPPLY",
        "UNLOCK_ENTERTAINMENT_SUPPLY",
        "UNLOCK_SPECIAL_BUILDING",
        "UNLOCK_CITY_HOUSE",
        "UNLOCK_FOOD_SUPPLY",
        "UPGRADE_HOUSE",
        "UPGRADE_FOOD_SUPPLY",
        "UPGRADE_ENTERTAINMENT_SUPPLY",
        "SPECIAL_ACTIVATE_MANAGER_BOOST",
        "SPECIAL_WATCH_ZEZO_BOOST",
        "SPECIAL_BOOST_PRODUCTION",
        "SPECIAL_BOOST_CITY",
        "SPECIAL_FIND_EXECUTIVE_MANAGER",
        "SPECIAL_SAVE_MONEY_WITH_MANAGER",
        "SPECIAL_BUY_FOR_GEMS",
        "SPECIAL_OPEN_CHESTS",
        "SPECIAL_DOUBLE_OFFLINE_TIME",
        "SPECIAL_CRAFT_OUTFIT",
        "SPECIAL_FORGE_MATERIAL",
        "SPECIAL_COLLECT_DAILY_REWARD",
        "SPECIAL_COLORIZE_OUTFIT",
        "SPECIAL_UPGRADE_OUTFIT",
        "SPECIAL_ACTIVATE_SUPPLY",
        "NO_RANDOM_QUEST",
    };
    // Adding or dropping a type without its name stops the build, as long as NO_RANDOM_QUEST stays
    // last. Swapped names would pass, and would also change the sprite name that getIconForTask
    // builds from them.
    static_assert(std::size(names) == static_cast<std::size_t>(TaskType::NO_RANDOM_QUEST) + 1);
    return names[static_cast<std::size_t>(type)];
}

std::string_view toString(DifficultyLevel level) {
    static constexpr std::string_view names[] = {"BEGINNER", "EASY", "NORMAL", "HARD", "CHAMPION", "CASH"};
    // The index is not checked here; QuestTask::describe requires a level from BEGINNER to CASH.
    return names[static_cast<std::size_t>(level)];
}

} // namespace quorrin
