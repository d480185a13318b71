#pragma once

#include "shop_online/shop/shop_items_for_money.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/video_requestors.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorrin {

class Fields;
enum class DifficultyLevel;
enum class IdleType;
enum class ManagerEffect;
enum class ManagerTitle;
enum class TaskType;

/// The statistics keep their clock ticks unsigned.
using SessionTicks = std::uint64_t;

enum class ZezoBonuses {
    CASH,
    DIAMONDS,
    M15x4_POWER_UP,
    S20x50_POWER_UP,
    CHEST,
    CARD,
    TRAIN_BOOST,
    SHIP_BOOST,
    PRODUCTION_BOOST,
};

struct DiamondPurchase {
    ShopItemsForDiamonds shopItemsForDiamonds{};
    double price = 0;
    /// The total play time at that moment, as in the other events.
    SessionTicks timestamp = 0;

    void describe(Fields& f);
};

struct CashPurchase {
    ShopItemsForMoney shopItemsForMoney{};
    double priceValue = 0;
    std::string priceCurrency;
    SessionTicks timestamp = 0;

    void describe(Fields& f);
};

struct DiamondsEarnedForm {
    TaskForEarningDiamonds taskForEarningDiamonds{};
    int totalAmount = 0;

    void describe(Fields& f);
};

struct DailyQuestsForm {
    TaskType taskType{};
    DifficultyLevel difficultyLevel{};
    /// 1 cash, 2 diamonds, 3 super candies.
    int rewardType = 0;

    void describe(Fields& f);
};

struct ManagerActivatedForm {
    ManagerEffect managerEffect{};
    ManagerTitle managerTitle{};
    IdleType idleType{};

    void describe(Fields& f);
};

struct ZezoBonusTracker {
    float playerReactionTime = 0;
    ZezoBonuses zezoBonus{};
    bool offerTaken = false;
    /// Seconds until the next offer.
    int interpolationPeriod = 0;
    SessionTicks timestamp = 0;

    void describe(Fields& f);
};

/// Rewarded videos, counted by the feature that asked for them.
class VideoCounters {
public:
    /// A number that is no requestor counts nothing.
    void count(VideoRequestors requestor);
    int of(VideoRequestors requestor) const;
    /// Lays the counters out among the keys of the record that holds them.
    void describe(Fields& f, const std::string& keySuffix);

private:
    std::array<int, videoRequestorCount> counts{};
};

/// What was bought in the current session.
struct ShopDataForm {
    std::vector<DiamondPurchase> allDiamondPurchases;
    std::vector<CashPurchase> allCashPurchases;
    int cashPurchasesPerSession = 0;
    int diamondsPurchasesPerSession = 0;
    int diamondsPurchasesInShopPerSession = 0;
    int openShopCounterPerSession = 0;
    float conversionRateDiamondsPurchasePerShopOpening = 0;
    float conversionRateCashPurchasePerSession = 0;

    void describe(Fields& f);
};

/// The videos and Zezo offers of the current session.
struct AdvertisementDataForm {
    int adCounterForSession = 0;
    float averageAdsWatchedPerSession = 0;
    int zezoAdsOfferedInSession = 0;
    float zezoConversionRateTotal = 0;
    float zezoConversionRateInSession = 0;
    float averageReactionTimeOnZezoInSession = 0;
    std::vector<ZezoBonusTracker> allZezoBonusesForSession;
    VideoCounters videos;

    void describe(Fields& f);
};

/// The progress made in the current session.
struct GeneralDataForm {
    int storyQuestsCompletedInSessionForChocContinent = 0;
    double cashEarnedInSessionForChocContinent = 0;
    float averageQuestsChocContinentPerSession = 0;
    int productionProgress = 0;
    int boostProgressProduction = 0;
    int boostProgressTrain = 0;
    int boostProgressShip = 0;
    std::vector<ManagerActivatedForm> managersActivated;
    std::vector<DailyQuestsForm> dailyQuestsCompleted;
    std::vector<DiamondsEarnedForm> diamondsEarned;

    void describe(Fields& f);
};

/// The counters that are carried from session to session.
struct TotalCountersDataForm {
    SessionTicks totalPlayTime = 0;
    int totalStoryQuestsCompletedInChocContinent = 0;
    int totalSpecialQuestsCompletedForChocContinent = 0;
    double totalCashEarnedForChocContinent = 0;
    int totalProductionProgress = 0;
    int productionProgress = 0;
    int boostProgressProduction = 0;
    int boostProgressTrain = 0;
    int boostProgressShip = 0;
    int totalManagersActivated = 0;
    double amountOfDiamondsEarned = 0;
    int openShopCounter = 0;
    double totalMoneySpent = 0;
    double totalDiamondsSpent = 0;
    int totalInAppPurchases = 0;
    int totalDiamondsPurchases = 0;
    int totalDiamondsPurchasesInShop = 0;
    float totalConversionRateDiamondsPurchase = 0;
    float totalConversionRateCashPurchase = 0;
    float totalConversionRateDiamondsPurchasPerShopOpening = 0;
    int totalAdsWatched = 0;
    int totalZezoAdsOffered = 0;
    VideoCounters videos;
    float averageReactionTimeOnZezoTotal = 0;

    void describe(Fields& f);
};

/// The three records of the current session and the all-time one.
struct PlayStatistics {
    ShopDataForm shop;
    AdvertisementDataForm advertisement;
    GeneralDataForm general;
    TotalCountersDataForm total;

    /// Fills in every rate and average from the counters.
    void deriveRates(int sessions);

    // A rate is 0 when its divisor is.
    float getConversionRateForIAPPerSession() const;
    float getConversionRateForDiamondsPurchasePerShopOpeningPerSession() const;
    float getTotalConversionRateForCashPurchase(int sessions) const;
    float getTotalConversionRateForDiamondsPurchase(int sessions) const;
    float getTotalConversionRateForDiamondsPurchasePerShopOpening() const;
    float calculateAverageQuestsPerSession(int sessions) const;
    float calculateTotalZezoConversionRate() const;
    float calculateZezoConversionRatePerSession() const;
    float calcAverageAdsWatchedPerSession(int sessions) const;
    float calcReactionTimeOnZezoForSession() const;
    /// The earlier average, weighted by the earlier rewards, blended with this session's.
    float calcReactionTimeOnZezoTotal() const;
};

} // namespace quorrin
