/*
 * Gives the members of each statistics record their keys and hands both to a Fields visitor. A
 * describe passes its pairs in a fixed order and computes nothing, so rates and averages are
 * passed as they stand. The larger forms hold vectors of the smaller records, which have a
 * describe of their own. VideoCounters is laid out differently: its counters are spread among the
 * keys of the form that holds it, with a suffix chosen by that form. Its array is indexed by the
 * requestor's number, while a separate table sets the names and order of the keys.
 */
#include "shop_online/statistics/statistics_records.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

namespace {

// Ties a key to its counter by requestor rather than by position, so the rows can follow the file
// while the enum keeps its own numbers. Blockade stands in the seventh row but has the number 5.
struct VideoKey {
    const char* stem;
    VideoRequestors requestor;
};

/// In the order of the session file.
constexpr std::array<VideoKey, videoRequestorCount> videoKeys{{
    {"productionBoost", VideoRequestors::X2Boost},
    {"cityBoost", VideoRequestors::X2BoostCity},
    {"productionWelcomeBack", VideoRequestors::WelcomeBack},
    {"cityWelcomeBack", VideoRequestors::WelcomeBackCity},
    {"freeChest", VideoRequestors::FreeChest},
    {"reloadRandomQuest", VideoRequestors::QuestReload},
    {"blockade", VideoRequestors::Blockade},
    {"zezoBonus", VideoRequestors::ZezoBonus},
    {"zezoBonusCity", VideoRequestors::ZezoBonusCity},
    {"continentBoost", VideoRequestors::ContinentBoost},
    {"forge", VideoRequestors::Forge},
}};

// The requestors are numbered from 1, so X2Boost goes to slot 0 and ContinentBoost, number 11, to
// slot 10. The number 0 wraps round to the largest std::size_t, which lies beyond the array like
// any other stray number.
std::size_t slotOf(VideoRequestors requestor) {
    return static_cast<std::size_t>(requestor) - 1;
}

} // namespace

void VideoCounters::count(VideoRequestors requestor) {
    // One upper bound is enough, because 0 wraps to a huge slot: 0 and 12 both fail here and leave
    // the counters as they are.
    if (slotOf(requestor) < counts.size()) ++counts[slotOf(requestor)];
}

int VideoCounters::of(VideoRequestors requestor) const {
    // Unlike count, this throws std::out_of_range for a number outside 1 to 11.
    return counts.at(slotOf(requestor));
}

void VideoCounters::describe(Fields& f, const std::string& keySuffix) {
    // With the suffix "Total", the row for Forge, number 9, gives the key "forgeTotal" and the
    // counter in slot 8. The index is used unchecked, so a new requestor needs its row as well as
    // a higher videoRequestorCount: a row left out would be zero-filled and point outside the
    // array.
    for (const auto& [stem, requestor] : videoKeys)
        f(stem + keySuffix, counts[slotOf(requestor)]);
}

void DiamondPurchase::describe(Fields& f) {
    f("shopItemsForDiamonds", shopItemsForDiamonds);
    f("price", price);
    f("timestamp", timestamp);
}

void CashPurchase::describe(Fields& f) {
    f("shopItemsForMoney", shopItemsForMoney);
    f("priceValue", priceValue);
    f("priceCurrency", priceCurrency);
    f("timestamp", timestamp);
}

void DiamondsEarnedForm::describe(Fields& f) {
    f("taskForEarningDiamonds", taskForEarningDiamonds);
    f("totalAmount", totalAmount);
}

void DailyQuestsForm::describe(Fields& f) {
    f("taskType", taskType);
    f("difficultyLevel", difficultyLevel);
    f("rewardType", rewardType);
}

void ManagerActivatedForm::describe(Fields& f) {
    f("managerEffect", managerEffect);
    f("managerTitle", managerTitle);
    f("idleType", idleType);
}

void ZezoBonusTracker::describe(Fields& f) {
    f("playerReactionTime", playerReactionTime);
    f("zezoBonus", zezoBonus);
    f("offerTaken", offerTaken);
    f("interpolationPeriod", interpolationPeriod);
    f("timestamp", timestamp);
}

void ShopDataForm::describe(Fields& f) {
    f("allDiamondPurchases", allDiamondPurchases);
    f("allCashPurchases", allCashPurchases);
    f("cashPurchasesPerSession", cashPurchasesPerSession);
    f("diamondsPurchasesPerSession", diamondsPurchasesPerSession);
    f("diamondsPurchasesInShopPerSession", diamondsPurchasesInShopPerSession);
    f("openShopCounterPerSession", openShopCounterPerSession);
    f("conversionRateDiamondsPurchasePerShopOpening", conversionRateDiamondsPurchasePerShopOpening);
    f("conversionRateCashPurchasePerSession", conversionRateCashPurchasePerSession);
}

void AdvertisementDataForm::describe(Fields& f) {
    f("adCounterForSession", adCounterForSession);
    f("averageAdsWatchedPerSession", averageAdsWatchedPerSession);
    f("zezoAdsOfferedInSession", zezoAdsOfferedInSession);
    f("zezoConversionRateTotal", zezoConversionRateTotal);
    f("zezoConversionRateInSession", zezoConversionRateInSession);
    f("averageReactionTimeOnZezoInSession", averageReactionTimeOnZezoInSession);
    f("allZezoBonusesForSession", allZezoBonusesForSession);
    // Adds keys such as "freeChestTotalInSession" directly to this form, beside its own.
    videos.describe(f, "TotalInSession");
}

void GeneralDataForm::describe(Fields& f) {
    f("storyQuestsCompletedInSessionForChocContinent", storyQuestsCompletedInSessionForChocContinent);
    f("cashEarnedInSessionForChocContinent", cashEarnedInSessionForChocContinent);
    f("averageQuestsChocContinentPerSession", averageQuestsChocContinentPerSession);
    // This key and the three boost keys after it also occur in TotalCountersDataForm, so the two
    // forms must not share one set of keys.
    f("productionProgress", productionProgress);
    f("boostProgressProduction", boostProgressProduction);
    f("boostProgressTrain", boostProgressTrain);
    f("boostProgressShip", boostProgressShip);
    f("managersActivated", managersActivated);
    f("dailyQuestsCompleted", dailyQuestsCompleted);
    f("diamondsEarned", diamondsEarned);
}

void TotalCountersDataForm::describe(Fields& f) {
    f("totalPlayTime", totalPlayTime);
    f("totalStoryQuestsCompletedInChocContinent", totalStoryQuestsCompletedInChocContinent);
    f("totalSpecialQuestsCompletedForChocContinent", totalSpecialQuestsCompletedForChocContinent);
    f("totalCashEarnedForChocContinent", totalCashEarnedForChocContinent);
    f("totalProductionProgress", totalProductionProgress);
    f("productionProgress", productionProgress);
    f("boostProgressProduction", boostProgressProduction);
    f("boostProgressTrain", boostProgressTrain);
    f("boostProgressShip", boostProgressShip);
    f("totalManagersActivated", totalManagersActivated);
    f("amountOfDiamondsEarned", amountOfDiamondsEarned);
    f("openShopCounter", openShopCounter);
    f("totalMoneySpent", totalMoneySpent);
    f("totalDiamondsSpent", totalDiamondsSpent);
    f("totalInAppPurchases", totalInAppPurchases);
    f("totalDiamondsPurchases", totalDiamondsPurchases);
    f("totalDiamondsPurchasesInShop", totalDiamondsPurchasesInShop);
    f("totalConversionRateDiamondsPurchase", totalConversionRateDiamondsPurchase);
    f("totalConversionRateCashPurchase", totalConversionRateCashPurchase);
    f("totalConversionRateDiamondsPurchasPerShopOpening", totalConversionRateDiamondsPurchasPerShopOpening);
    f("totalAdsWatched", totalAdsWatched);
    f("totalZezoAdsOffered", totalZezoAdsOffered);
    videos.describe(f, "Total");
    f("averageReactionTimeOnZezoTotal", averageReactionTimeOnZezoTotal);
}

} // namespace quorrin
