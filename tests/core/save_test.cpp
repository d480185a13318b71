/*
 * Follows the game's JSON files through writing, restarting, damage and repair. A test usually
 * writes a starting state with giveSave, enters a scene that loads it, changes the running game
 * and restarts, so that the next scene has to rely on what reached the disk. A damaged game file
 * is set aside as .corrupt and the .bak beside it fills the gap; without a .bak the lost values
 * read as missing. One fixture works on the game file, the other on a scene's own file together
 * with the scene's record inside the game file.
 */
#include "core/core_test.hpp"
#include "core/save/reset.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "shop_online/shop/shop_items_data.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

#include <filesystem>
#include <functional>

namespace quorrin {
namespace {

class GameFile : public CoreTest {
protected:
    /// Saves the game in the city with one more coin, damages its file as `damage` does and loads it again: the
    /// version before takes its place. Gives the damaged text, which is kept as .corrupt.
    std::string damageTheGameFile(const std::function<void(Json&)>& damage) {
        enter("Choclate_City");
        // The extra coin tells the two versions apart: the file about to be damaged holds 1001,
        // and the one before it still has the 1000 that the tests expect back.
        game().addCashMoney(1);
        saves().Save();
        // Restarting first makes the next scene read the damaged text from disk instead of going
        // on with the state in memory.
        restart();
        Json damaged = fileJson(gameFile);
        damage(damaged);
        const std::string text = damaged.dump();
        writeFile(gameFile, text);
        enter("StartAnimation");
        enter("Choclate_City");
        expectError("Game_save.json cannot be read and is set aside as .corrupt; the version before takes its place");
        // The copy has to match to the letter, so that nothing of the player's file is lost by
        // setting it aside.
        EXPECT_EQ(fileText("Game_save.json.corrupt"), text);
        return text;
    }
};
using testing::Contains;
using testing::Not;

TEST_F(GameFile, TheFirstStartWritesANewGameThatTheStartScreenNeverOverwrites) {
    enter("StartAnimation");
    // Taken before the panels, the pause and the quit below, as the text that none of them may
    // change.
    const std::string written = fileText(gameFile);
    const Json file = fileJson(gameFile);
    // The keys are compared as a list, so a field that is added, dropped, renamed or moved shows
    // up here.
    EXPECT_EQ(file.keys(),
              split("savedActiveSceneId savedCashMoney savedIceCashMoney savedVersion savedSceneInfos "
                    "savedAvailableBoostsList savedRunnableeBoostsList savedSuperCashMoney savedAllTimeIdleCashBoost "
                    "savedAllTimeCashBoost openedCardSceneForFirstTime savedCandies savedIcecreamCandies "
                    "cityTutorialStage productionTutorialStage mapTutorialSteps tutAfterFirstProd dailyRewardStage "
                    "savedDayTimeTicks ratedGame X2Boost chestInfo savedMusicOn savedSoundOn zezoBonusCounter "
                    "zezoBonusPreferences zezoBonusScores usesStandardImplementation zezoBonusInterpolationPeriod "
                    "timeTicksSinceLastRefresh storyQuestCounter storyQuestCounterIce currentQuestStage "
                    "currentIceStage",
                    ' '));
    EXPECT_EQ(savedAmount("savedCashMoney"), 250);
    EXPECT_EQ(savedAmount("savedSuperCashMoney"), 20);
    EXPECT_EQ(savedAmount("savedCandies"), 50'000);
    EXPECT_EQ(file["cityTutorialStage"].asInt64(), -1);
    EXPECT_EQ(file["X2Boost"]["name"].asString(), "x2Continent");
    EXPECT_EQ(GameManager::getActiveSceneId(), "A1");
    EXPECT_FALSE(fileExists("Scene_A1_save.json"));

    for (const char* panel : {"MessageScene", "CloseGame"}) {
        switcher().LoadSceneAdditive(panel);
        wait(0.1);
    }
    away(10);
    quit();
    EXPECT_EQ(fileText(gameFile), written);
}

TEST_F(GameFile, QuittingUnderAPanelInACityKeepsEverything) {
    // Too large for a double to hold exactly: at this size doubles lie 128 apart, and the final 1
    // would be lost. The number survives only if it is read and written as an integer.
    constexpr Ticks oddTicks = 640'000'000'000'000'001;
    giveSave([&](GameSaveData& data) { data.savedDayTimeTicks = oddTicks; });
    enter("Icecream_City");
    EXPECT_EQ(text("BankText"), "0");
    switcher().LoadSceneAdditive("ShopScene");
    wait(0.1);
    // The coins go to the balance of the city under the panel. The ice balance therefore rises
    // from 0 to 77, while the other one keeps its 1000.
    game().addCashMoney(77);
    quit();
    EXPECT_EQ(savedAmount("savedIceCashMoney"), 77);
    EXPECT_EQ(savedAmount("savedCashMoney"), 1000);
    // The saved scene is the city, not the shop panel that lay on top at the quit.
    EXPECT_EQ(fileJson(gameFile)["savedActiveSceneId"].asString(), "Icecream_City");
    EXPECT_EQ(fileJson(gameFile)["savedDayTimeTicks"].asInt64(), oddTicks);
}

TEST_F(GameFile, AnOlderFileGetsTheBalancesThatItLacks) {
    // The file has no balances at all. What they then get differs from a new game: 10 coins here
    // against 250 there.
    writeFile(gameFile, R"({"savedActiveSceneId": ""})");
    enter("StartAnimation");
    EXPECT_EQ(GameManager::getActiveSceneId(), "A1");
    enter("Choclate_City");
    expectError("NO SUPERCASH MONEY FOUND!");
    EXPECT_EQ(game().getCashMoney(), 10);
    EXPECT_EQ(game().getAmountOfSuperCandies(), 1000);
    EXPECT_EQ(GameManager::getDiamonds(), 20);
    EXPECT_TRUE(GameManager::isMusicOn());
}

TEST_F(GameFile, ADamagedFileGivesWayToTheVersionBefore) {
    // Two kinds of damage: a text cut off in the middle, which is no JSON, and sound JSON whose
    // fields have the wrong type or lack their content. Both have to lead back to the 1000 of the
    // version before.
    for (const char* damage :
         {R"({"savedCashMoney": {"val)", R"({"savedCashMoney": "much", "savedSuperCashMoney": {}})"}) {
        giveSave();
        enter("Choclate_City");
        game().addCashMoney(1);
        saves().Save();
        restart();
        writeFile(gameFile, damage);
        enter("Choclate_City");
        expectError("set aside");
        EXPECT_EQ(game().getCashMoney(), 1000);
    }
}

TEST_F(GameFile, ANullComesFromTheVersionBeforeOrElseReadsAsMissingOutLoud) {
    giveSave([](GameSaveData& data) {
        auto scene = std::make_shared<SceneInfo>();
        scene->SceneId = "A1";
        // A count other than zero, so that a record restored from the version before can be told
        // from one newly made.
        scene->PrestigeCounter = 2;
        data.savedSceneInfos = {scene};
    });
    const std::string damage = damageTheGameFile([](Json& damaged) {
        // The nulls sit at different depths: a whole amount, a whole list, and the value inside an
        // amount whose object stays.
        damaged.set("savedCashMoney", Json()).set("savedSceneInfos", Json());
        damaged["savedSuperCashMoney"].set("value", Json());
    });
    EXPECT_EQ(game().getCashMoney(), 1000);
    EXPECT_EQ(GameManager::getDiamonds(), 30);
    ASSERT_TRUE(game().getSceneInfo("A1", false));
    EXPECT_EQ(game().getSceneInfo("A1", false)->PrestigeCounter, 2);

    // With no version before, each is named once, though the start screen and then the city read the file.
    restart();
    std::filesystem::remove(service<Files>().pathOf("Game_save.json.bak"));
    writeFile(gameFile, damage);
    // The log still holds the lines of the first round, so the count below starts from here.
    const std::size_t linesBefore = logLines().size();
    enter("StartAnimation");
    enter("Choclate_City");
    expectError("Game_save.json has values that are incomplete or of the wrong type, which are read as missing");
    // The first round already left a .corrupt file, so this one gets a number instead of replacing
    // it.
    EXPECT_EQ(fileText("Game_save.json.2.corrupt"), damage);
    const std::vector<std::string> lines(logLines().begin() + linesBefore, logLines().end());
    for (const char* warning : {"Game_save.json: savedCashMoney was null and is read as missing",
                                "Game_save.json: savedSceneInfos was null and is read as missing",
                                "Game_save.json: savedSuperCashMoney.value was null and is read as missing"})
        EXPECT_EQ(std::ranges::count(lines, warning), 1) << warning;
    // As in a file that lacks them.
    EXPECT_EQ(game().getCashMoney(), 10);
    // Just the value inside this amount was null and its object is still there. It reads as 0, not
    // as the 20 that a file without the whole field gets.
    EXPECT_EQ(GameManager::getDiamonds(), 0);
}

TEST_F(GameFile, AnAmountWithoutItsValueComesFromTheVersionBeforeOrElseReadsAsMissingAndNeverBecomesOne) {
    giveSave();
    // An empty object is no amount of zero. It counts as damage, and the balance comes from the
    // version before.
    const std::string damage = damageTheGameFile([](Json& damaged) { damaged.set("savedCashMoney", Json::object()); });
    EXPECT_EQ(game().getCashMoney(), 1000);

    restart();
    std::filesystem::remove(service<Files>().pathOf("Game_save.json.bak"));
    writeFile(gameFile, damage);
    enter("StartAnimation");
    enter("Choclate_City");
    expectError("Game_save.json has values that are incomplete or of the wrong type, which are read as missing");
    EXPECT_EQ(std::ranges::count(logLines(), "Game_save.json: savedCashMoney was {} and is read as missing"), 1);
    EXPECT_EQ(fileText("Game_save.json.2.corrupt"), damage);
    // As in a file that lacks it.
    EXPECT_EQ(game().getCashMoney(), 10);
    // The damage is limited to one field: the diamonds beside it keep the 30 from the file.
    EXPECT_EQ(GameManager::getDiamonds(), 30);
    // The file as it was is no version before, and the game's own next one is.
    saves().Save();
    EXPECT_FALSE(fileExists("Game_save.json.bak"));
    // The first save replaced the damaged file and left no .bak. With the coin the game stands at
    // 11, and the second save moves the file with 10 to .bak.
    game().addCashMoney(1);
    saves().Save();
    EXPECT_EQ(fileJson("Game_save.json.bak")["savedCashMoney"]["value"].asDouble(), 10);
}

TEST_F(GameFile, AnAmountWhoseTextShowsAnotherShowsItsValueAndIsNamedOnce) {
    giveSave();
    // Only the text is wrong here, so nothing is set aside: the value 5 stands, and the bank shows
    // it.
    writeFile(gameFile, fileJson(gameFile)
                            .set("savedCashMoney", *Json::parse(R"({"stringRepresentation": "999.9K", )"
                                                                R"("value": 5})"))
                            .dump());
    // The start screen and the city both need the file, yet the log names the mismatch once.
    for (const char* scene : {"StartAnimation", "Choclate_City"})
        enter(scene);
    EXPECT_EQ(text("BankText"), "5");
    EXPECT_EQ(std::ranges::count(logLines(), R"(Game_save.json: savedCashMoney.stringRepresentation was "999.9K" and )"
                                             R"(is read as "5")"),
              1);
}

TEST_F(GameFile, WhatReadingPutsRightItSaysWithTheFileAndTheField) {
    // The values are well formed but out of range, so they are pulled to the nearest bound or a
    // default one by one. The version before is not called on.
    giveSave([](GameSaveData& data) {
        data.savedActiveSceneId = "../../etc";
        data.savedCashMoney = -5;
        data.savedSuperCashMoney = -30;
        data.dailyRewardStage = -3;
        data.mapTutorialSteps = 2'000'000'000;
        auto scene = std::make_shared<SceneInfo>();
        scene->SceneId = "A1";
        scene->PrestigeCounter = -2;
        scene->NumUnlockedFloors = 500'000'000;
        data.savedSceneInfos = {scene};
    });
    writeFile("ShopItems_save.json",
              R"({"removeAds": false, "boxOfDiamonds": -4, "carOfDiamonds": 2, "sundaeOfDiamonds": -1})");
    enter("StartAnimation");
    EXPECT_EQ(GameManager::getActiveSceneId(), "A1");
    enter("Choclate_City");
    EXPECT_EQ(game().getCashMoney(), 0);
    EXPECT_EQ(GameManager::getDiamonds(), 0);
    EXPECT_EQ(GameManager::getDailyRewardStage(), 0);
    const auto shop = service<Files>().load<ShopItemsData>("ShopItems_save.json").value();
    EXPECT_EQ(shop.boxOfDiamonds, 0);
    EXPECT_EQ(shop.sundaeOfDiamonds, 0);
    // A count within its range passes through unchanged, next to two that are raised to 0.
    EXPECT_EQ(shop.carOfDiamonds, 2);
    // A warning gives the file, the path of the field with its index in a list, the value found
    // and the value used.
    for (const char* warning : {"Game_save.json: savedCashMoney was -5 and is read as 0",
                                "Game_save.json: savedSuperCashMoney was -30 and is read as 0",
                                "Game_save.json: dailyRewardStage was -3 and is read as 0",
                                "Game_save.json: mapTutorialSteps was 2000000000 and is read as 536870911",
                                "Game_save.json: savedSceneInfos[0].PrestigeCounter was -2 and is read as 0",
                                "Game_save.json: savedSceneInfos[0].NumUnlockedFloors was 500000000 and is read as 30",
                                R"(Game_save.json: savedActiveSceneId was "../../etc" and is read as "A1")",
                                "ShopItems_save.json: boxOfDiamonds was -4 and is read as 0",
                                "ShopItems_save.json: sundaeOfDiamonds was -1 and is read as 0"})
        EXPECT_EQ(std::ranges::count(logLines(), warning), 1) << warning;
    // A sound file reads without a word, and the game writes only sound ones.
    saves().Save();
    // The restart makes the city read the file that was just saved, and the lines from then on
    // must be free of corrections.
    restart();
    const std::size_t linesBefore = logLines().size();
    enter("Choclate_City");
    EXPECT_THAT(std::vector(logLines().begin() + linesBefore, logLines().end()),
                Not(Contains(HasSubstr("is read as"))));
}

TEST_F(GameFile, NothingIsWrittenBetweenARestoreAndTheRestoredScene) {
    giveSave();
    enter("Choclate_City");
    // Puts another save on disk while the city still runs with its old 1000, as a restore does.
    giveSave([](GameSaveData& data) { data.savedCashMoney = 5555; });
    SaveLoadManager::setSavingStopped(true);
    // With saving stopped this must write nothing, or the old 1000 would replace the restored
    // 5555.
    saves().SaveAllJsons();
    switcher().LoadScene("Choclate_City");
    wait(0.2);
    game().addCashMoney(1);
    // The test does not switch saving on again itself, so loading the scene has to. The loaded
    // 5555 and one coin make 5556.
    saves().Save();
    EXPECT_EQ(savedAmount("savedCashMoney"), 5556);
}

class SceneFile : public CoreTest {
protected:
    static constexpr auto sceneFile = "Scene_A1_save.json";

    static IdleManager& hub() { return *scripts<IdleManager>(); }
    static GameSceneManager& scene() { return *scripts<GameSceneManager>(); }
    // Reads the file anew at each call, so it shows what has been saved and not what the running
    // game holds. It takes the first record of the list.
    Json savedRecord() const { return fileJson(gameFile)["savedSceneInfos"][0]; }
};

TEST_F(SceneFile, ASceneIsFoundAsItWasLeft) {
    giveSave();
    enter("Scene_A1");
    EXPECT_THAT(fileJson(sceneFile).keys(),
                ElementsAre("savedCalculatedOfflineEarnings", "savedFloorIdleManagerBuyPrice", "savedFloorIdles",
                            "SavedCarIdleProps", "savedBoostInfo", "SavedBaseIdleProps", "savedTransferStationMoney",
                            "savedVersion", "savedDateTimeTicks", "savedFloorIdleManagerList"));
    EXPECT_FALSE(hub().productionIdlesProps[0].unlocked);
    EXPECT_TRUE(scene().isBlockadeStage1());
    // No save is asked for after these changes, yet the restarted game has to find them: the level
    // in the scene's own file, the blockade in its record in the game file.
    hub().carIdleProps.idleLevel = 7;
    scene().resetBlockadeTime();

    restart();
    enter("Scene_A1");
    EXPECT_EQ(hub().carIdleProps.idleLevel, 7);
    EXPECT_EQ(scene().getBlockadeNr(), 2);
    EXPECT_EQ(savedRecord().keys(),
              split("SceneId baseLayer toppings secondCandyVariationUnlocked thirdCandyVariationUnlocked "
                    "fourthCandyVariationUnlocked IdleCash PrestigeCounter NumUnlockedFloors X2Boost "
                    "BlockadeStartTimeTicks BlockadeVideoTimeTicks BlockadeVideoWaitTimeTicks BlockadeVideosWatched "
                    "BlockadeThisIdle BlockadeStage BlockadeNr CommonChests RareChests EpicChests LegendaryChests",
                    ' '));
    EXPECT_EQ(savedRecord()["IdleCash"]["stringRepresentation"].asString("?"), "");
}

TEST_F(SceneFile, AShortFloorListIsFilledUpAndAStrayManagerIndexDropped) {
    giveSave();
    enter("Scene_A1");
    const size_t floorCount = hub().productionIdlesProps.size();
    restart();
    // One floor where the scene has more, with a manager index but no list of managers that it
    // could point into.
    writeFile(sceneFile, R"({"savedFloorIdles": [{"idleLevel": 3, "unlocked": true, "managerIndex": 4}]})");
    enter("Scene_A1");
    ASSERT_EQ(hub().productionIdlesProps.size(), floorCount);
    EXPECT_EQ(hub().productionIdlesProps[0].idleLevel, 3);
    // The rest of the entry is kept, as the level 3 above shows. Just the index without a manager
    // is dropped.
    EXPECT_FALSE(hub().productionIdlesProps[0].hasManager());
    // A floor that the file lacks is filled in from the scene, here with the name of the object at
    // the same place under Floors.
    EXPECT_EQ(hub().productionIdlesProps[1].idleName, object("Floors").childAt(1)->name());
}

TEST_F(SceneFile, APendingPrestigeEmptiesTheSceneAndCountsOnce) {
    giveSave();
    enter("Scene_A1");
    hub().carIdleProps.idleLevel = 7;
    // Level 7 goes to disk first, so the 0 below shows that the prestige emptied a scene that had
    // something in it.
    saves().Save();
    Preferences::setInt("IncrementPrestige", 1);
    enter("Scene_A1");
    EXPECT_EQ(hub().carIdleProps.idleLevel, 0);
    EXPECT_EQ(hub().getPrestigeCounterForScene(), 1);

    restart();
    enter("Scene_A1");
    // The request is used up by the first load. If it were still pending, this second one would
    // count to 2.
    EXPECT_EQ(scene().getPrestigeCounter(), 1);
}

TEST_F(SceneFile, ConvertingOldQuestCountersKeepsTheSceneRecord) {
    // The old quest counter makes the load convert the save. The numbers in the scene's record are
    // there to show that the conversion leaves it alone.
    giveSave([](GameSaveData& data) {
        data.storyQuestCounter = 30;
        data.savedAllTimeCashBoost = true;
        SceneInfo& record = *data.savedSceneInfos.emplace_back(std::make_shared<SceneInfo>());
        record.SceneId = "A1";
        record.PrestigeCounter = 2;
        record.BlockadeNr = 3;
    });
    enter("Scene_A1");
    saves().Save();
    EXPECT_EQ(savedRecord()["PrestigeCounter"].asInt64(), 2);
    EXPECT_EQ(savedRecord()["BlockadeNr"].asInt64(), 3);
    EXPECT_EQ(fileJson(gameFile)["storyQuestCounter"].asInt64(), 0);
    EXPECT_TRUE(ShopItemsManager::getAllTimeCashBoost()) << "though the shop's own file does not know it";
}

TEST_F(SceneFile, TheResetButtonEmptiesTheSceneAndKeepsTheGameFile) {
    giveSave();
    enter("Scene_A1");
    hub().carIdleProps.idleLevel = 7;
    // The scene's file holds level 7 from here on, so the 0 found afterwards is the work of the
    // button.
    saves().SaveAllJsons();
    Scenes::topmost()->root().instantiate(tapArea("Reset").size(200).with<Reset>());
    tap("Reset");
    waitForScene("StartAnimation");
    expectError("Game has not been started yet!");
    // The fallback of -1 keeps a missing field from passing for a level of 0.
    EXPECT_EQ(fileJson(sceneFile)["SavedCarIdleProps"]["idleLevel"].asInt64(-1), 0);
    EXPECT_FALSE(fileExists("City_save.json"));
    EXPECT_EQ(savedAmount("savedCashMoney"), 1000);
}

TEST_F(SceneFile, TheUpdateNotesWaitForABareSceneAndComeOnce) {
    giveSave();
    enter("Scene_A1");
    switcher().LoadSceneAdditive("MessageScene");
    waitForScene("MessageScene");
    // This setting makes the update notes due, but the message panel is still open, so they have
    // to hold back for the second that follows.
    Preferences::setInt("WelcomeBackClosed", 1);
    wait(1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "MessageScene"));
    back();
    waitForScene("UpdateScene");
    back();
    // Time for the notes to come a second time, which they must not.
    wait(1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

TEST_F(SceneFile, TheDelayedSaveRunsOnce) {
    giveSave();
    enter("Scene_A1");
    game().addCashMoney(1);
    // The save is due after 180 seconds: at 179 the file still has the old 1000, and two seconds
    // later it has 1001.
    wait(179);
    EXPECT_EQ(savedAmount("savedCashMoney"), 1000);
    wait(2);
    game().addCashMoney(1);
    // Another full span passes with 1002 in the running game. The file stays at 1001, so the
    // delayed save does not repeat.
    wait(181);
    EXPECT_EQ(savedAmount("savedCashMoney"), 1001);
}

using BarrierVideos = GameTest;

TEST_F(BarrierVideos, TheSecondWithinAnHourStartsAnHoursWait) {
    show(group("Empty"));
    GameSceneManager scene;
    EXPECT_EQ(scene.getBlockadeTime(), -1);
    scene.setNextBlockageStage();
    scene.unblockVideoWatched();
    away(7200);
    // The first video was two hours ago, more than the hour that counts, so this one starts no
    // wait.
    scene.unblockVideoWatched();
    EXPECT_EQ(scene.getBlockadeVideoWaitTime(), 0);
    // The time counts from the start of the stage, and a video adds 1800 seconds to it: 7200 +
    // 3600 = 10800.
    EXPECT_NEAR(scene.getBlockadeTime(), 7200 + 2 * 1800, 1);

    away(600);
    // This comes 600 seconds after the last video, within the hour, and so starts the wait of
    // 3600. The 3660 seconds that follow outlast it.
    scene.unblockVideoWatched();
    EXPECT_EQ(scene.getBlockadeVideoWaitTime(), 3600);
    away(3660);
    EXPECT_EQ(scene.getBlockadeVideoWaitTime(), 0);
}

} // namespace
} // namespace quorrin
