#pragma once

#include "core/state/scene_info.hpp"
#include "customisation/chests/chest_info.hpp"
#include "progression/boosts/boost_info.hpp"

namespace quorrin {

/// The game file: everything that belongs to the whole game and has no file of its own.
struct GameSaveData {
    std::string savedActiveSceneId;
    IdleNumber savedCashMoney = IdleNumber::unset();
    IdleNumber savedIceCashMoney = IdleNumber::unset();
    std::string savedVersion;
    std::vector<std::shared_ptr<SceneInfo>> savedSceneInfos;
    std::vector<BoostInfo> savedAvailableBoostsList;
    std::vector<BoostInfo> savedRunnableeBoostsList;
    /// Diamonds.
    IdleNumber savedSuperCashMoney = IdleNumber::unset();
    bool savedAllTimeIdleCashBoost = false;
    bool savedAllTimeCashBoost = false;
    bool openedCardSceneForFirstTime = false;
    IdleNumber savedCandies = IdleNumber::unset();
    IdleNumber savedIcecreamCandies = IdleNumber::unset();
    int cityTutorialStage = 0;
    int productionTutorialStage = 0;
    int mapTutorialSteps = 0;
    int tutAfterFirstProd = 0;
    int dailyRewardStage = 0;
    Ticks savedDayTimeTicks = 0;
    std::string ratedGame;
    std::shared_ptr<BoostInfo> X2Boost;
    ChestInfo chestInfo;
    bool savedMusicOn = true;
    bool savedSoundOn = true;
    int zezoBonusCounter = 0;
    std::vector<int> zezoBonusPreferences;
    std::vector<double> zezoBonusScores;
    bool usesStandardImplementation = false;
    float zezoBonusInterpolationPeriod = 0;
    Ticks timeTicksSinceLastRefresh = 0;
    // Only older files count the story here.
    int storyQuestCounter = 0;
    int storyQuestCounterIce = 0;
    int currentQuestStage = 0;
    int currentIceStage = 0;

    /// Reading also gives an older file the balances that it lacks.
    void describe(Fields& f);

private:
    void supplyMissingBalances(const Fields& f);
};

} // namespace quorrin
