#pragma once

namespace quorrin {

/// What diamonds are spent on. The numbers are saved and uploaded.
enum class ShopItemsForDiamonds {
    COMMON_CHEST,
    RARE_CHEST,
    EPIC_CHEST,
    LEGENDARY_CHEST,
    d1_2x_POWER_UP,
    m10_100x_POWER_UP,
    h12_20x_POWER_UP,
    h4_10x_POWER_UP,
    d7_5x_POWER_UP,
    d3_4x_POWER_UP,
    h4_CASH,
    d1_CASH,
    d3_CASH,
    h4_SUPER_CANDY,
    d1_SUPER_CANDY,
    d3_SUPER_CANDY,
    BOOST_CITY,
    BOOST_PRODUCTION,
    UNLOCK_PRODUCTION,
    UNBLOCK_BLOACKADE,
    UNLOCK_CITY_HOUSE,
    UNLOCK_CITY_ENTERTAINMENT,
    UNLOCK_CITY_FOOD,
    WELCOME_BACK_PRODUCTION,
    WELCOME_BACK_CITY,
    RESET_SKILLTREE,
    SKILLPOINT,
};

/// What diamonds are earned for. The numbers are saved and uploaded.
enum class TaskForEarningDiamonds { REACH_BOOST, COMPLETE_QUEST, ZEZO_BONUS, DAILY_REWARD, PURCHASED_IN_SHOP };

} // namespace quorrin
