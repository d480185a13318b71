#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/statistics/statistics_records.hpp"

namespace quorrin {

/// The statistics hub, to which every feature reports what the player does. Each counter adds to the session's
/// record and to the all-time one, and may be called in any scene.
class PlayerDataController : public Component {
public:
    static void trackShopDiamondsPurchase(const DiamondPurchase& diamondPurchase);
    static void setShopConvertedDiamondsPurchase();
    static void trackShopIAP(const CashPurchase& cashPurchase);
    static void trackShopButtonOpened();
    static void addEarnedDiamondsForTracking(const DiamondsEarnedForm& diamondsEarnedForm);
    static void addCashEarnedToPlayerData(double cashEarned);
    static void addActivatedManagersForSession(const ManagerActivatedForm& managerActivatedForm);
    static void addCompletedSpecialQuestForSession(const DailyQuestsForm& dailyQuestsForm);
    static void addCompletedStoryQuest();
    static void addBoostProgressPointsForIdleType(IdleType idleType, int points);
    static void countNewUnlockedProduction();
    static void countWatchedAd(VideoRequestors videoRequestor);
    static void createNewZezoBonus(float playerReactionTime, const std::string& zezoBonus, bool offerTaken,
                                   int interpolationPeriod, SessionTicks timestamp);

    /// The finished sessions and the running one, without pauses.
    static SessionTicks getTotalPlayTime();
    static std::string getOrganicValue();
    static double getTotalDiamondsSpent();
    /// Despite its name, the average of videos per session: the ranking server expects that figure.
    static float getTotalZezoAdsOffered();
    static int getZezoBonusCounter();
    static int getTotalInAppPurchaseCount();
    static ZezoBonuses getZezoBonusByName(const std::string& bonusName);

    static const PlayStatistics& records();
    static void setShopDataForm(ShopDataForm form);
    static void setAdvertisementDataForm(AdvertisementDataForm form);
    static void setGeneralDataForm(GeneralDataForm form);
    static void setTotalCountersDataForm(TotalCountersDataForm form);
    static void createNewTotalCountersDataForm();
    /// Starts the three session records afresh.
    static void createAllDataFormClasses();
    static void addTotalPlayTime(SessionTicks lastSessionTime);
    static void aggregateAllPlayerData();
    /// Writes the session file, if this scene keeps sessions.
    static void saveSessionToJSON();
};

} // namespace quorrin
