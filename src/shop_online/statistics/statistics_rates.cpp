/*
 * Derives the rates and averages of PlayStatistics from its raw counts. deriveRates is the entry
 * point: it calls the calculations one by one and stores their results beside the counts they came
 * from. Most of them are plain quotients through rate, so a repeated call gives the same result.
 * The all-time reaction time differs, as it builds on its own previous value and therefore depends
 * on the order of the steps.
 */
#include "shop_online/statistics/statistics_records.hpp"

#include <algorithm>

namespace quorrin {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so rates stay finite before the first
// session, offer or shop opening.
float rate(float amount, int per) {
    return per == 0 ? 0 : amount / static_cast<float>(per);
}

// Converts the count first, so that the division keeps its fraction: 3 purchases over 4 openings
// give 0.75, not 0.
float rate(int count, int per) {
    return rate(static_cast<float>(count), per);
}

float summedReactionTime(const std::vector<ZezoBonusTracker>& offers) {
    float sum = 0;
    for (const ZezoBonusTracker& offer : offers)
        sum += offer.playerReactionTime;
    return sum;
}

} // namespace

void PlayStatistics::deriveRates(int sessions) {
    shop.conversionRateCashPurchasePerSession = getConversionRateForIAPPerSession();
    shop.conversionRateDiamondsPurchasePerShopOpening = getConversionRateForDiamondsPurchasePerShopOpeningPerSession();

    advertisement.zezoConversionRateTotal = calculateTotalZezoConversionRate();
    advertisement.zezoConversionRateInSession = calculateZezoConversionRatePerSession();
    // Without an offer in this session there is nothing to average, and both stored reaction times
    // keep their values.
    if (!advertisement.allZezoBonusesForSession.empty()) {
        // The all-time value first: it compares with the session's previous mean.
        total.averageReactionTimeOnZezoTotal = calcReactionTimeOnZezoTotal();
        advertisement.averageReactionTimeOnZezoInSession = calcReactionTimeOnZezoForSession();
    }
    advertisement.averageAdsWatchedPerSession = calcAverageAdsWatchedPerSession(sessions);

    general.averageQuestsChocContinentPerSession = calculateAverageQuestsPerSession(sessions);

    total.totalConversionRateCashPurchase = getTotalConversionRateForCashPurchase(sessions);
    total.totalConversionRateDiamondsPurchase = getTotalConversionRateForDiamondsPurchase(sessions);
    total.totalConversionRateDiamondsPurchasPerShopOpening = getTotalConversionRateForDiamondsPurchasePerShopOpening();
}

// Divides by shop openings, whereas the all-time cash rate divides by sessions, so the two figures
// are not on the same scale. The result can exceed 1 when several purchases follow one opening.
float PlayStatistics::getConversionRateForIAPPerSession() const {
    return rate(shop.cashPurchasesPerSession, shop.openShopCounterPerSession);
}

float PlayStatistics::getConversionRateForDiamondsPurchasePerShopOpeningPerSession() const {
    return rate(shop.diamondsPurchasesInShopPerSession, shop.openShopCounterPerSession);
}

float PlayStatistics::getTotalConversionRateForCashPurchase(int sessions) const {
    return rate(total.totalInAppPurchases, sessions);
}

float PlayStatistics::getTotalConversionRateForDiamondsPurchase(int sessions) const {
    return rate(total.totalDiamondsPurchases, sessions);
}

float PlayStatistics::getTotalConversionRateForDiamondsPurchasePerShopOpening() const {
    return rate(total.totalDiamondsPurchasesInShop, total.openShopCounter);
}

// Story and special quests are added together from the all-time counters, although deriveRates
// stores the average in the general session record.
float PlayStatistics::calculateAverageQuestsPerSession(int sessions) const {
    return rate(total.totalStoryQuestsCompletedInChocContinent + total.totalSpecialQuestsCompletedForChocContinent,
                sessions);
}

float PlayStatistics::calculateTotalZezoConversionRate() const {
    return rate(total.videos.of(VideoRequestors::ZezoBonus), total.totalZezoAdsOffered);
}

// Videos watched for the bonus are set against offers made, both from this session: 2 videos on 5
// offers give 0.4.
float PlayStatistics::calculateZezoConversionRatePerSession() const {
    return rate(advertisement.videos.of(VideoRequestors::ZezoBonus), advertisement.zezoAdsOfferedInSession);
}

float PlayStatistics::calcAverageAdsWatchedPerSession(int sessions) const {
    return rate(total.totalAdsWatched, sessions);
}

float PlayStatistics::calcReactionTimeOnZezoForSession() const {
    const std::vector<ZezoBonusTracker>& offers = advertisement.allZezoBonusesForSession;
    return rate(summedReactionTime(offers), static_cast<int>(offers.size()));
}

// Updates a running mean from the old mean and this session's offers, because the single reaction
// times of earlier sessions are not kept in the totals.
float PlayStatistics::calcReactionTimeOnZezoTotal() const {
    const int rewards = total.videos.of(VideoRequestors::ZezoBonus);
    // Until a bonus video has been counted, the mean is reported as 0, even if offers were made.
    if (rewards <= 0) return 0;
    const float previous = total.averageReactionTimeOnZezoTotal;
    // Without news it stays, or every save would weigh this session in once more.
    if (previous != 0 && calcReactionTimeOnZezoForSession() == advertisement.averageReactionTimeOnZezoInSession)
        return previous;

    const std::vector<ZezoBonusTracker>& offers = advertisement.allZezoBonusesForSession;
    const int recent = static_cast<int>(offers.size());
    // The old mean is weighted by the rewarded videos beyond this session's offers. Offers can
    // outnumber rewards, as refused ones are listed too, so the weight is held at zero or above.
    const int earlier = std::max(rewards - recent, 0);
    // With a previous mean of 4, 10 rewards and two new offers of 1 and 3 seconds, earlier is 8
    // and the result is (32 + 4) / 10 = 3.6.
    return rate(previous * static_cast<float>(earlier) + summedReactionTime(offers), earlier + recent);
}

} // namespace quorrin
