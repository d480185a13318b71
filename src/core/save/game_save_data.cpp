/*
 * Lists the fields of the main save record with their keys, in one function that serves both
 * reading and writing. Limits on the stages are applied in both directions. After a read, an
 * unknown place is replaced and balances that the file lacks are filled in.
 */
#include "core/save/game_save_data.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/file_type.hpp"
#include "platform/storage/fields.hpp"

#include <climits>

namespace quorrin {
namespace {

/// A production scene's id or a city's name: the places where the game can have been left.
bool namesAPlace(const std::string& sceneId) {
    // An unknown name comes back as Undefined, which lies below A1 and so fails, as do the names
    // of the files that belong to no production scene, such as "City".
    return fileTypeNamed(sceneId) >= FileType::A1 || sceneId == "Choclate_City" || sceneId == "Icecream_City";
}

} // namespace

void GameSaveData::describe(Fields& f) {
    // If this gives false, nothing further is described, limited or repaired.
    if (!f.always({"savedActiveSceneId"})) return;
    f("savedActiveSceneId", savedActiveSceneId);
    f("savedCashMoney", savedCashMoney);
    f("savedIceCashMoney", savedIceCashMoney);
    f("savedVersion", savedVersion);
    f("savedSceneInfos", savedSceneInfos);
    f("savedAvailableBoostsList", savedAvailableBoostsList);
    // The text is the key in the file, so its spelling has to stay: under another one, the values
    // in existing saves would not be found.
    f("savedRunnableeBoostsList", savedRunnableeBoostsList);
    f("savedSuperCashMoney", savedSuperCashMoney);
    f("savedAllTimeIdleCashBoost", savedAllTimeIdleCashBoost);
    f("savedAllTimeCashBoost", savedAllTimeCashBoost);
    f("openedCardSceneForFirstTime", openedCardSceneForFirstTime);
    f("savedCandies", savedCandies);
    f("savedIcecreamCandies", savedIcecreamCandies);
    f("cityTutorialStage", cityTutorialStage);
    f("productionTutorialStage", productionTutorialStage);
    f("mapTutorialSteps", mapTutorialSteps);
    f("tutAfterFirstProd", tutAfterFirstProd);
    f("dailyRewardStage", dailyRewardStage);
    f("savedDayTimeTicks", savedDayTimeTicks);
    f("ratedGame", ratedGame);
    f("X2Boost", X2Boost);
    f("chestInfo", chestInfo);
    f("savedMusicOn", savedMusicOn);
    f("savedSoundOn", savedSoundOn);
    f("zezoBonusCounter", zezoBonusCounter);
    f("zezoBonusPreferences", zezoBonusPreferences);
    f("zezoBonusScores", zezoBonusScores);
    f("usesStandardImplementation", usesStandardImplementation);
    f("zezoBonusInterpolationPeriod", zezoBonusInterpolationPeriod);
    f("timeTicksSinceLastRefresh", timeTicksSinceLastRefresh);
    f("storyQuestCounter", storyQuestCounter);
    f("storyQuestCounterIce", storyQuestCounterIce);
    f("currentQuestStage", currentQuestStage);
    f("currentIceStage", currentIceStage);
    // -1 is a permitted stage here, while the three counters below start at 0.
    f.keepWithin("cityTutorialStage", cityTutorialStage, -1, INT_MAX);
    f.keepWithin("productionTutorialStage", productionTutorialStage, 0, INT_MAX);
    f.keepWithin("tutAfterFirstProd", tutAfterFirstProd, 0, INT_MAX);
    f.keepWithin("dailyRewardStage", dailyRewardStage, 0, INT_MAX);
    // What follows repairs a record that has just been read; a write ends here.
    if (!f.reading()) return;
    // An empty id is older files' way of saying nothing, which the start screen knows to handle.
    if (!savedActiveSceneId.empty() && !namesAPlace(savedActiveSceneId)) {
        // The old id has to be reported before the next line overwrites it. An id such as "Z9"
        // becomes "A1".
        f.putRight("savedActiveSceneId", Fields::shown(savedActiveSceneId), "\"A1\"");
        savedActiveSceneId = "A1";
    }
    supplyMissingBalances(f);
}

// Goes by whether the key is in the file and not by the value, so a player who has spent
// everything keeps a saved 0. Only a missing key brings the 10, 1000 or 20.
void GameSaveData::supplyMissingBalances(const Fields& f) {
    if (!f.has("savedCashMoney")) savedCashMoney = 10;
    if (!f.has("savedCandies")) savedCandies = 1000;
    if (!f.has("savedSuperCashMoney")) {
        OrvelLogger::Error("NO SUPERCASH MONEY FOUND!");
        savedSuperCashMoney = 20;
    }
}

} // namespace quorrin
