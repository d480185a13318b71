#include "shop_online/statistics/statistics_records.hpp"

#include "platform/storage/fields.hpp"

#include <algorithm>

namespace quorrin {

namespace {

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

std::size_t slotOf(VideoRequestors requestor) {
    return static_cast<std::size_t>(requestor) - 1;
}

float rate(int count, int per) {
    return per == 0 ? 0 : static_cast<float>(count) / static_cast<float>(per);
}

void deriveReactionTimes(AdvertisementDataForm& session, TotalCountersDataForm& total) {
    const int offers = static_cast<int>(session.allZezoBonusesForSession.size());
    if (offers == 0) return;
    float sum = 0;
    for (const ZezoBonusTracker& offer : session.allZezoBonusesForSession)
        sum += offer.playerReactionTime;
    const float mean = sum / static_cast<float>(offers);
    const bool isNews = mean != session.averageReactionTimeOnZezoInSession;
    session.averageReactionTimeOnZezoInSession = mean;

    float& allTime = total.averageReactionTimeOnZezoTotal;
    const int rewards = total.videos.of(VideoRequestors::ZezoBonus);
    if (rewards <= 0) {
        allTime = 0;
    } else if (isNews || allTime == 0) {
        // Only when there is news, or every save would weigh this session in once more.
        const int earlier = std::max(rewards - offers, 0);
        allTime = (allTime * static_cast<float>(earlier) + sum) / static_cast<float>(earlier + offers);
    }
}

} // namespace

void VideoCounters::count(VideoRequestors requestor) {
    if (slotOf(requestor) < counts.size()) ++counts[slotOf(requestor)];
}

int VideoCounters::of(VideoRequestors requestor) const {
    return counts.at(slotOf(requestor));
}

void VideoCounters::describe(Fields& f, const std::string& keySuffix) {
    for (const auto& [stem, requestor] : videoKeys)
        f(stem + keySuffix, counts[slotOf(requestor)]);
}

void PlayStatistics::deriveRates(int sessions) {
    shop.conversionRateCashPurchasePerSession = rate(shop.cashPurchasesPerSession, shop.openShopCounterPerSession);
    shop.conversionRateDiamondsPurchasePerShopOpening =
        rate(shop.diamondsPurchasesInShopPerSession, shop.openShopCounterPerSession);

    advertisement.zezoConversionRateTotal =
        rate(total.videos.of(VideoRequestors::ZezoBonus), total.totalZezoAdsOffered);
    advertisement.zezoConversionRateInSession =
        rate(advertisement.videos.of(VideoRequestors::ZezoBonus), advertisement.zezoAdsOfferedInSession);
    deriveReactionTimes(advertisement, total);
    advertisement.averageAdsWatchedPerSession = rate(total.totalAdsWatched, sessions);

    general.averageQuestsChocContinentPerSession = rate(
        total.totalStoryQuestsCompletedInChocContinent + total.totalSpecialQuestsCompletedForChocContinent, sessions);

    total.totalConversionRateCashPurchase = rate(total.totalInAppPurchases, sessions);
    total.totalConversionRateDiamondsPurchase = rate(total.totalDiamondsPurchases, sessions);
    total.totalConversionRateDiamondsPurchasPerShopOpening =
        rate(total.totalDiamondsPurchasesInShop, total.openShopCounter);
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
    videos.describe(f, "TotalInSession");
}

void GeneralDataForm::describe(Fields& f) {
    f("storyQuestsCompletedInSessionForChocContinent", storyQuestsCompletedInSessionForChocContinent);
    f("cashEarnedInSessionForChocContinent", cashEarnedInSessionForChocContinent);
    f("averageQuestsChocContinentPerSession", averageQuestsChocContinentPerSession);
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
