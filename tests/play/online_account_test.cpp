/*
 * Plays the player's online account against a local server: making and reporting it, referrals,
 * and restoring an earlier game from the cloud. A test sets the server's answers, writes a save
 * with or without an account and launches the game; then it waits for requests and checks their
 * targets, the screens and the files. Restoring runs from the offer over the search for the
 * account to the download, and ends with a panel from which the player goes on. Recorded requests
 * add up over a test, so tests with several launches compare counts from before and after. Errors
 * the game is meant to log are named with expectError.
 */
#include "core/save/file_type.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/attribution.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/image.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/referral/refer_friends.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/online_test.hpp"
#include "support/saves/progress.hpp"

#include <filesystem>
#include <time.h>

namespace quorrin {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using Answer = LoopbackServer::Answer;

/// The processor time of this thread, which a busy machine does not stretch as it stretches the clock.
double threadSeconds() {
    // This clock counts the calling thread alone, so the function must run on the thread that is
    // measured, and only the difference of two readings has a meaning.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class Account : public OnlineTest {
protected:
    // The id goes in without quotes and becomes a JSON number, while the secret is the common
    // prefix with the id behind it. Number 7 gives "open-sesame7", which the expected targets
    // below spell out.
    static std::string accountAnswer(const std::string& id) {
        return R"({"id":)" + id + R"(,"secret":")" + secret + id + R"("})";
    }

    void SetUp() override {
        OnlineTest::SetUp();
        // These are the answers of a server in good order; a test replaces single ones by calling
        // on again. The check for an earlier account gets no answer here, so each test that needs
        // one sets its own.
        server.on("create_user", {.body = accountAnswer("7")});
        server.on("statistic_app_start", {.body = R"({"status":"updated"})"});
        server.on("add_user_platform_game_id", {.body = R"({"status":"added"})"});
    }

    void writeSave(bool withAccount, Progress progress = Progress::TutorialDone, const std::string& sceneId = "A1") {
        SavedGame save(*this, progress, sceneId);
        // Both values are what marks a device as registered. Without them the game asks for a new
        // account at its start.
        if (withAccount) save.preferences.set("userid", "7").set("secret", std::string(secret) + "7");
        save.write();
    }

    void launchIntoGame(const std::string& scene = "Scene_A1") {
        launch();
        waitForScene(scene);
        // The extra second leaves time for the requests that the start sends.
        wait(1);
    }
};

TEST_F(Account, IsMadeOnceBoundAndThenReportedAtEachStart) {
    // The slash is there to be escaped: it has to arrive as %2F, or it would split the path of the
    // request.
    options.settings["playerId"] = "g/42";
    writeSave(false);
    launchIntoGame();
    EXPECT_EQ(awaitRequest("create_user").target, "/api/V1/create_user/Quorrin%20driver/English/NoInfo/NonOrganic/AT");
    awaitRequest("create_campaign_reference/7/");
    EXPECT_EQ(awaitRequest("check_platform_saved").target,
              "/api/V1/check_platform_saved/7/open-sesame7/g%2F42/GooglePlayGames");
    EXPECT_EQ(awaitRequest("add_user_platform").target,
              "/api/V1/add_user_platform_game_id/7/open-sesame7/g%2F42/GooglePlayGames");
    // The run that makes the account does not report a start as well; the first report belongs to
    // the next launch.
    EXPECT_THAT(server.requests("statistic_app_start"), IsEmpty());

    // The platform now knows this very account. It is the player's own, so the next start must
    // neither bind it again nor offer a restore.
    server.on("check_platform_saved", {.body = accountAnswer("7")});
    quit();
    launch();
    EXPECT_EQ(awaitRequest("statistic_app_start").target, "/api/V1/statistic_app_start/7/open-sesame7/loading");
    EXPECT_EQ(text("UserIdLabel"), "ZUR7 V" + device().appVersion());
    tap("UserIdLabel");
    EXPECT_TRUE(isShown("Account/InfoPanel"));
    waitForScene("Scene_A1");
    wait(2);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    // The counts cover both launches, so this shows that the second one made and bound nothing.
    for (const char* once : {"create_user", "add_user_platform", "statistic_app_start"})
        EXPECT_EQ(server.requests(once).size(), 1u) << once;
    // The country and system are reported by phones, and this device is none.
    EXPECT_THAT(server.requests("check_userdata"), IsEmpty());
}

TEST_F(Account, TheFirstRunsInviteLinkNamesItAndLateConversionDataIsKept) {
    options.settings["inviteUrl"] = "https://invite.example/";
    writeSave(false);
    launchIntoGame();
    EXPECT_THAT(Preferences::getString("InviteLink"), HasSubstr("referrerName=7"));
    service<Attribution>().onConversionData(R"({"af_status":"Organic"})");
    // The value is kept as the JSON text it came in, with its quotation marks.
    EXPECT_EQ(Preferences::getString("af_status"), R"("Organic")");
}

TEST_F(Account, APhoneAlsoReportsItsCountryAndSystem) {
    struct Phone : RecordingDevice {
        std::string operatingSystem() const override { return "Android OS 12"; }
    };
    writeSave(true);
    launchIntoGame();
    quit();
    boot();
    // Stands in for launch, because the device has to be replaced after the boot and before the
    // first scene asks for it.
    provide<Device, Phone>();
    Scenes::load("StartAnimation");
    // Of "Android OS 12" just the first word is reported.
    EXPECT_EQ(awaitRequest("check_userdata").target, "/api/V1/check_userdata/7/open-sesame7/AT/Android");
}

TEST_F(Account, TheStartReportIsTriedThriceAndAnUnknownAccountReplaced) {
    server.on("create_user", {.body = accountAnswer("8")});
    // An error of the server and an answer without a status are tried again, up to three times.
    // Junk ends the attempts at once, and so does the status "unknown", which alone gives up
    // account 7 for the new number 8.
    const std::tuple<Answer, std::size_t, const char*> cases[] = {{LoopbackServer::serverError(), 3, "7"},
                                                                  {{.body = accountAnswer("7")}, 3, "7"},
                                                                  {LoopbackServer::junk(), 1, "7"},
                                                                  {{.body = R"({"status":"unknown"})"}, 1, "8"}};
    for (const auto& [answer, tries, idAfterwards] : cases) {
        const std::size_t before = server.requests("statistic_app_start").size();
        server.on("statistic_app_start", answer);
        // Account 7 is written again for each case, because the last one replaces it.
        writeSave(true);
        launchIntoGame();
        EXPECT_EQ(server.requests("statistic_app_start").size() - before, tries);
        EXPECT_EQ(UserController::GetUserId(), idAfterwards);
        EXPECT_EQ(timesLogged(secret), 0);
    }
    expectError("statistic_app_start");
}

TEST_F(Account, NoBadAnswerBecomesAnAccount) {
    // Besides broken answers there are two that parse well: an id that is no number, although ids
    // become part of later request paths, and a secret that is null. Both must leave the device
    // without an account.
    for (const Answer& answer :
         {LoopbackServer::serverError(), LoopbackServer::junk(), LoopbackServer::cutOff(accountAnswer("7")),
          Answer{.body = R"({"id":"../7","secret":"x"})"}, Answer{.body = R"({"id":7,"secret":null})"}}) {
        server.on("create_user", answer);
        writeSave(false);
        launchIntoGame();
        EXPECT_FALSE(Preferences::hasKey("userid")) << answer.body;
    }
    expectError("create_user");
}

TEST_F(Account, IsMadeInTheGameWhenTheStartScreenWasTooShort) {
    // The first request stays open without an answer, so the start screen passes without an
    // account. The second request must come from within the game, as nothing here launches it
    // again.
    server.inTurn("create_user", {LoopbackServer::hang(), {.body = accountAnswer("7")}});
    writeSave(false);
    launchIntoGame();
    waitUntil(UserController::isUserAlreadyCreated);
}

TEST_F(Account, ReferralsAreReportedAndOnlyAWholeBonusIsKept) {
    writeSave(true);
    launch();
    wait(.1);
    const Handle<ReferFriends> referrals = scripts<ReferFriends>();
    referrals->sendNewReferPlayerRequest("1234");
    const auto report = awaitRequest("refer_player");
    EXPECT_EQ(report.method + " " + report.target, "POST /api/V1/refer_player/7/open-sesame7");
    // The referrer is handed over as text and has to be sent as a number.
    EXPECT_EQ(report.body, R"({"userid_referrer":1234})");
    EXPECT_EQ(report.header("authorizationToken"), "");

    // The order matters, since the stored bonus carries over from case to case. The empty answer
    // and the 2.5 must both leave the 7 before them as it was, while a whole number in quotes is
    // accepted.
    const std::pair<const char*, int> cases[] = {
        {R"({"bonus":3})", 3}, {R"({"bonus":"7"})", 7}, {"{}", 7}, {R"({"bonus":2.5})", 7}};
    for (const auto& [answer, bonus] : cases) {
        server.on("/get_referred_players/7/open-sesame7", {.body = answer});
        const RoutineHandle request = referrals->startRoutine(referrals->Request());
        // The routine has to end before the preference is read, and the rejected answers give
        // nothing else to wait for.
        waitUntil([&] { return !request.isRunning(); });
        EXPECT_EQ(Preferences::getInt("bonus_by_friend_referring"), bonus) << answer;
    }
    expectError("get_referred_players");
}

/// A player whose earlier account is number 7, on a device that is given number 8.
class Restore : public Account {
protected:
    // The device is given number 8 while the platform knows number 7. This difference is what
    // makes the game offer a restore.
    void SetUp() override {
        Account::SetUp();
        options.settings["playerId"] = "g42";
        server.on("create_user", {.body = accountAnswer("8")});
        server.on("check_platform_saved", {.body = accountAnswer("7")});
    }

    // Ends with account 7 found and its number shown, the state that restoreFrom needs. The game
    // must have been launched already.
    void findEarlierGame() {
        waitForScene("FoundOldUserScene");
        tap("Background/RestoreButton");
        tap("FindButton");
        waitUntil([&] { return text("NewUserId") == "7"; });
    }

    void restoreFrom(const Answer& answer) {
        // The answer is set before the tap that asks for it. The finished panel appears after a
        // failed download too, so its text tells whether the restore worked.
        server.on("loadJSON", answer);
        tap("RequestPanel/RestoreButton");
        waitUntil([&] { return isShown("RestoreFinishedPanel"); });
    }

    /// A restore announces itself at the error level, and the stopped scene complains until it is left.
    void expectRestoreLines() {
        expectError("Loading Ressources from server");
        expectError("Game has not been started yet!");
    }

    static double cash() { return scripts<GameManager>()->getCashMoney(); }

    /// The body of the upload that a pause makes of this game, played on another device with the account 7.
    Json cloudCopy(Progress progress, const std::string& sceneId, const std::function<void()>& damage = {}) {
        const TemporaryFolder otherDevice;
        // The other device is no more than another data folder. The option is cleared before the
        // function returns, because the folder goes with its variable and later launches need
        // their usual one.
        options.dataFolder = otherDevice.path();
        writeSave(true, progress, sceneId);
        // The damage is done between writing the save and the launch, so the game meets the files
        // as if the disk had changed them.
        if (damage) damage();
        launchIntoGame("Scene_" + sceneId);
        const std::size_t uploads = server.requests("saveJSON").size();
        away(1);
        // Earlier uploads remain recorded, so this waits for the next one after them.
        const Json body = *Json::parse(awaitRequest("saveJSON", uploads + 1).body);
        kill();
        options.dataFolder.clear();
        return body;
    }

    /// The text of each save file of the folder, versions before among them.
    std::map<std::string, std::string> saveFiles() const {
        std::map<std::string, std::string> files;
        // Searches for the name anywhere within the file's name, so that copies such as
        // Game_save.json.bak are included.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            if (const std::string name = entry.path().filename(); name.find("_save.json") != std::string::npos)
                files[name] = fileText(name);
        return files;
    }
};

/// The file of this type in an upload's body.
Json fileOf(const Json& body, const std::string& type) {
    // The result shares its data with the body: a value set on it changes the body too, and the
    // test with the oversized file relies on this.
    for (const Json& element : body.items())
        if (element.has(type)) return element[type];
    throw PlayError("the upload holds no " + type);
}

/// A copy of the body in which the value at `place`, a JSON pointer into the file of this type, is `value`; with an
/// empty place the whole file is.
Json withValue(const Json& body, const std::string& type, const std::string& place, const Json& value) {
    // Printed and parsed again for a copy of its own, since copies of a Json share their data and
    // the caller's body must stay as it was.
    const Json copy = *Json::parse(body.dump());
    std::vector<std::string> steps;
    // Starts behind the leading slash and cuts at each further one: "/savedFloorIdles/0/idleLevel"
    // becomes three steps. An empty place gives no steps, which stands for the whole file.
    for (std::size_t at = 1; at < place.size();) {
        const std::size_t end = std::min(place.find('/', at), place.size());
        steps.push_back(place.substr(at, end - at));
        at = end + 1;
    }
    for (const Json& element : copy.items()) {
        if (!element.has(type)) continue;
        if (steps.empty()) {
            Json(element).set(type, value);
            return copy;
        }
        Json parent = element[type];
        // Stops one step short, because the last step names the value to set in its parent. A step
        // that begins with a digit is an index into a list.
        for (std::size_t i = 0; i + 1 < steps.size(); ++i)
            parent = std::isdigit(steps[i][0]) ? parent[std::stoi(steps[i])] : parent[steps[i]];
        // A mistyped place would otherwise add a new value and leave the file undamaged, and the
        // test would pass without testing anything.
        if (!parent.has(steps.back())) throw PlayError("the " + type + " holds nothing at " + place);
        parent.set(steps.back(), value);
        return copy;
    }
    throw PlayError("the upload holds no " + type);
}

TEST_F(Restore, WhatAPauseUploadedComesBackOnAnEmptyDevice) {
    writeSave(true, Progress::MidGame, "B1");
    launchIntoGame("Scene_B1");
    away(1);
    const auto upload = awaitRequest("saveJSON");
    EXPECT_EQ(upload.method + " " + upload.target,
              "POST /api/V1/saveJSON/7/open-sesame7/1.0/" + device().appVersion() + "/Quorrin%20driver/Linux/0");
    EXPECT_EQ(upload.header("Content-Type"), "application/json");
    // The upload is written without spaces or line breaks, unlike an indented file.
    EXPECT_EQ(upload.body.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ((*Json::parse(upload.body))[0]["Game"].dump(), fileJson("Game_save.json").dump());
    // Read before the kill, as this is the state that the new device has to end up with.
    const Json sceneFile = fileJson("Scene_B1_save.json");
    kill();

    const TemporaryFolder newDevice;
    options.dataFolder = newDevice.path();
    boot();
    // The agreement is stored beforehand, so the launch on the empty device does not stop to ask
    // for it.
    Preferences::setInt("PrivacyAgreement", 1);
    Preferences::save();
    launch();
    findEarlierGame();
    // Neither the number nor the search may bring the account's secret onto the screen.
    for (const Seen& seen : look())
        EXPECT_THAT(seen.text, Not(HasSubstr(secret)));
    // This purchase is made on the new device and is not in the upload, so it must survive the
    // restore.
    ShopItemsManager::setRemoveAds(true);
    ShopItemsManager::SaveShopItemsToJSON();
    restoreFrom({.body = upload.body});
    EXPECT_EQ(awaitRequest("loadJSON").target, "/api/V1/loadJSON/7/open-sesame7");

    // The game that is still open must not write over the restored one.
    away(600);
    EXPECT_EQ(fileJson("Scene_B1_save.json").dump(), sceneFile.dump());
    tap("Panel/ContinueButton");
    waitForScene("Scene_B1");
    wait(1);
    EXPECT_GE(cash(), 1e30);
    EXPECT_EQ(GameManager::getDiamonds(), 5000);
    EXPECT_TRUE(ShopItemsManager::getRemoveAds());
    EXPECT_EQ(UserController::GetUserId(), "7");
    // Saving has to start again with the restored game, or nothing played from here on would be
    // kept.
    EXPECT_FALSE(SaveLoadManager::isSavingStopped());
    expectRestoreLines();
    kill();
}

TEST_F(Restore, TheEarlierGameInTheCloudIsKeptUntilThePlayerHasChosen) {
    // The 77 marks the earlier game, so the later upload shows which of the two games was sent.
    const std::string earlierGame = R"([{"Game":{"savedActiveSceneId":"A1","savedSuperCashMoney":{"value":77}}}])";
    for (const bool restores : {true, false}) {
        SCOPED_TRACE(restores ? "restored" : "declined");
        const TemporaryFolder newDevice;
        options.dataFolder = newDevice.path();
        writeSave(false);
        const std::size_t uploadsBefore = server.requests("saveJSON").size();
        // Counted from the start of this pass, since the server keeps the requests of the pass
        // before.
        const auto uploads = [&] { return server.requests("saveJSON").size() - uploadsBefore; };

        // A pause, the back key and a quit are no choice, and the offer comes again at the next start.
        launch();
        waitForScene("FoundOldUserScene");
        away(1);
        back();
        EXPECT_THAT(scenes(), Not(Contains("FoundOldUserScene")));
        away(1);
        quit();
        // An upload at this point would replace the earlier game in the cloud before the player
        // had decided about it.
        EXPECT_EQ(uploads(), 0u);

        launch();
        waitForScene("FoundOldUserScene");
        away(1);
        EXPECT_EQ(uploads(), 0u);
        if (restores) {
            tap("Background/RestoreButton");
            tap("FindButton");
            waitUntil([&] { return text("NewUserId") == "7"; });
            restoreFrom({.body = earlierGame});
            tap("Panel/ContinueButton");
            waitForScene("Scene_A1");
            expectRestoreLines();
        } else {
            tap("Exit");
        }
        away(1);
        const LoopbackServer::Request upload = awaitRequest("saveJSON", uploadsBefore + 1);
        // Both choices end with account 7. After declining, the game of this device is what is
        // kept under it.
        EXPECT_THAT(upload.target, HasSubstr("/saveJSON/7/open-sesame7/"));
        const Json sentGame = (*Json::parse(upload.body))[0]["Game"];
        if (restores)
            EXPECT_EQ(sentGame["savedSuperCashMoney"]["value"].asInt64(), 77);
        else
            EXPECT_EQ(sentGame.dump(), fileJson("Game_save.json").dump());

        // Once chosen, the offer is done with.
        quit();
        // Waiting for a further check proves that this start did ask the platform, so the missing
        // offer is a decision and not a request that has yet to be answered.
        const std::size_t checks = server.requests("check_platform_saved").size();
        launch();
        awaitRequest("check_platform_saved", checks + 1);
        wait(2);
        EXPECT_THAT(scenes(), Not(Contains("FoundOldUserScene")));
        kill();
    }
}

// A restore of nearly 2 MB, the bound on answers, whose game file holds 58,000 keys besides its own: the frames until
// the player is asked to go on cost the game's thread no more than a frame has, by processor time.
TEST_F(Restore, ALongAnswerHoldsUpNoFrame) {
    std::string game = R"({"savedActiveSceneId":"A1","savedSuperCashMoney":{"value":77})";
    // Each entry takes about 31 bytes, which makes some 1.8 MB in all. The two assertions keep the
    // size between one and two megabytes if the text is ever changed.
    for (int i = 0; i < 58'000; ++i)
        game += ",\"" + std::to_string(i) + "-member-of-a-file\":\"" + std::to_string(i % 1000) + "\"";
    game += "}";
    const std::string answer = R"([{"Game":)" + game + "}]";
    ASSERT_GT(answer.size(), 1u << 20);
    ASSERT_LT(answer.size(), 2u << 20);
    writeSave(false);
    launch();
    findEarlierGame();

    // Done by hand instead of with restoreFrom, because each frame has to be timed by itself.
    server.on("loadJSON", {.body = answer});
    tap("RequestPanel/RestoreButton");
    double longest = 0;
    // The limit on frames ends the loop if the panel never appears, and the tap after it then
    // fails.
    for (int frames = 0; !isShown("RestoreFinishedPanel") && frames < 3600; ++frames) {
        const double start = threadSeconds();
        frame();
        longest = std::max(longest, threadSeconds() - start);
    }
    // Work done on other threads does not count here, so reading and checking the answer there
    // passes while doing it within a frame would not.
    EXPECT_LT(longest, .020);
    tap("Panel/ContinueButton");
    waitForScene("Scene_A1");
    EXPECT_EQ(fileJson("Game_save.json")["savedSuperCashMoney"]["value"].asInt64(), 77);
    expectRestoreLines();
}

TEST_F(Restore, SkipsOddElementsDeletesWhatDidNotComeAndContinuesOnTheBackKey) {
    writeSave(false);
    launch();
    findEarlierGame();
    // The file has to exist first, or its absence at the end would prove nothing.
    ASSERT_TRUE(fileExists("City_save.json"));
    // The paid products and the sessions belong to the device, and the cloud keeps none.
    restoreFrom({.body = R"([5, {}, {"Undefined":{}}, {"Game":{"savedActiveSceneId":"Choclate_City",)"
                         R"("savedSuperCashMoney":{"value":9}}}, {"ShopItems":{"removeAds":true}},)"
                         R"({"Game":{"savedActiveSceneId":"B1"}}, {"PlayerSession":{}}])"});
    EXPECT_EQ(text("FinishedText"), "Your game is back. The Rodive have missed you!");
    for (const char* complaint : {"Cannot find FileType of Undefined", "Dictionary already contains Game",
                                  "The cloud keeps no ShopItems", "The cloud keeps no PlayerSession"})
        expectError(complaint);
    // Files that the answer does not bring belong to the old game and have to go, or the two games
    // would be mixed.
    for (const char* file : {"Scene_A1_save.json", "Scene_B1_save.json", "Scene_A2_save.json", "City_save.json"})
        EXPECT_FALSE(fileExists(file)) << file;
    back();
    waitForScene("Choclate_City");
    expectRestoreLines();
    EXPECT_FALSE(SaveLoadManager::isSavingStopped());
    EXPECT_FALSE(ShopItemsManager::getRemoveAds());
}

// A file of the cloud's copy that would not read as it stands, whole or in a single value, would give way at its first
// reading to the old game's version before, or lose that value: the restore takes every file or none.
TEST_F(Restore, ABadDownloadCostsNoSave) {
    // A sound upload serves as the base, so each damaged copy differs from it in one place and a
    // refusal can be traced to that place.
    const Json cloud = cloudCopy(Progress::MidGame, "B1");
    const std::string game = R"([{"Game":{"savedActiveSceneId":"B1"}}])";
    std::vector<Answer> answers = {
        LoopbackServer::serverError(),
        LoopbackServer::junk(),
        LoopbackServer::cutOff(game),
        Answer{.body = "[]"},
        Answer{.body = R"([{"Game":{"savedActiveSceneId":"C1","savedSuperCashMoney":{"value":9}}}])"},
        Answer{.body = R"([{"Game":{"savedActiveSceneId":"B1","savedSuperCashMoney":[]}}])"}};
    // Each entry puts a value of the wrong kind in one place: text for a number, a number for a
    // truth value, a list for a level. The last three have an empty place and replace the whole
    // file.
    const struct {
        const char* type;
        const char* place;
        Json value;
    } damages[] = {
        {"Game", "/savedCashMoney", "abc"},
        {"B1", "/savedFloorIdleManagerBuyPrice", Json::object()},
        {"A1", "/savedFloorIdles/0/idleLevel", "119"},
        {"City", "/_ChoclateCity/_housesData/0/level", Json::array()},
        {"ChocContinent", "/ProductionSceneDatas/0/totalAmountOfWorkers", true},
        {"Skilltree", "/chocIsLocked", 1},
        {"QuestCounter", "/dailyRandomQuests/0/amountNeeded/value", "2"},
        {"SuperCandyMachine", "/ChimneyIdle/levelElement", Json()},
        {"OutfitsAndRessources", "/savedAmountOfRessources", Json::object()},
        {"City", "", Json::object()},
        {"B1", "", 3},
        {"A2", "", *Json::parse(R"({"savedVersion":"1.0"})")},
    };
    for (const auto& damage : damages)
        answers.push_back({.body = withValue(cloud, damage.type, damage.place, damage.value).dump()});
    // Some 50 KB that grow past 8 MB once written out with an indent at each of their 95 levels.
    std::string deep = std::string(95, '[');
    for (int i = 0; i < 25'000; ++i)
        deep += "1,";
    deep += "1" + std::string(95, ']');
    // Parsed anew, because adding the notes to a shared copy would change the cloud's body as
    // well.
    const Json large = *Json::parse(cloud.dump());
    fileOf(large, "A1").set("notes", *Json::parse(deep));
    answers.push_back({.body = large.dump()});

    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 200));
        writeSave(false);
        launch();
        findEarlierGame();
        // Taken right before the download and with the copies included, so that a file touched and
        // put back in another form would show too.
        const auto before = saveFiles();
        restoreFrom(answer);
        waitForScene("MessageScene");
        EXPECT_THAT(text("MessageText"), HasSubstr("Something went wrong"));
        EXPECT_EQ(object("MessageIcon").get<Image>()->sprite(), "icons/alert");
        tap("OKButton");
        EXPECT_EQ(text("FinishedText"), "The game on this device has not been changed.");
        EXPECT_EQ(saveFiles(), before);
        // Earned after the last save and so held just in memory. Going on must return to the
        // running game; loading it again from the disk would lose the 500.
        scripts<GameManager>()->addCashMoney(500);
        tap("Panel/ContinueButton");
        wait(1);
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
        EXPECT_EQ(cash(), 1e6 + 500) << "what was earned since the last save";
    }
    expectError("loadJSON");
    expectError("Constency Check failed!");
    expectError("The downloaded A1 is larger than any file that the game reads");
    // Several damages hit the same type, as with B1 and City. The set names each type once.
    std::set<std::string> damaged;
    for (const auto& damage : damages)
        damaged.insert(damage.type);
    for (const std::string& type : damaged)
        expectError("The downloaded " + type + " does not read as a sound save of its kind");
}

// The old game is no version before of the restored one, so a restored file that the disk damages later cannot bring
// it back among the restored files.
TEST_F(Restore, TheOldGameIsNoVersionBeforeOfTheRestoredOne) {
    const Json cloud = cloudCopy(Progress::MidGame, "B1");
    // Replaces the account's game from the other device with an old one here, whose cash of 1e6 is
    // the mark looked for at the end.
    writeSave(false);
    launch();
    findEarlierGame();
    // Without an older copy to begin with, the check that none is left would pass for nothing.
    ASSERT_TRUE(fileExists("Game_save.json.bak"));
    restoreFrom({.body = cloud.dump()});
    EXPECT_EQ(text("FinishedText"), "Your game is back. The Rodive have missed you!");
    for (const Json& element : cloud.items()) {
        const std::string name = fileNameOf(fileTypeNamed(element.keys().front()));
        EXPECT_TRUE(fileExists(name)) << name;
        EXPECT_FALSE(fileExists(name + ".bak")) << name;
    }
    tap("Panel/ContinueButton");
    waitForScene("Scene_B1");
    wait(1);
    expectRestoreLines();
    // The game has to be down before its file is damaged, or it could write the file again.
    kill();

    // Cut off in the middle, so the file cannot be read at all. With no older copy at hand the
    // game begins anew instead of finding the old cash.
    writeFile("Game_save.json", R"({"savedActiveSceneId":)");
    launch();
    waitForScene("Scene_A1");
    wait(1);
    EXPECT_NE(cash(), 1e6) << "the old game's";
    expectError("Game_save.json cannot be read and is set aside as .corrupt; there is no readable version before it");
}

// A pause uploads each file as the game reads it: without a value that reading leaves out, or as the version before
// that takes the file's place. So the cloud holds the game that this device holds, and it can be restored.
TEST_F(Restore, APauseUploadsEachFileAsTheGameReadsIt) {
    Json icecreamBefore;
    const Json cloud = cloudCopy(Progress::MidGame, "A1", [&] {
        // The pause in A1 writes neither file anew.
        const Json b1 = fileJson("Scene_B1_save.json");
        b1["savedFloorIdles"][1].set("idleLevel", "119");
        // Text in place of the number costs this file a single value; the rest of it still reads.
        writeFile("Scene_B1_save.json", b1.dump());
        icecreamBefore = fileJson("IcecreamContinent_save.json");
        // The sound copy is stored as the version before, and the file itself then gets text for a
        // number. Here that makes the whole file unreadable, so the older one has to take its
        // place.
        writeFile("IcecreamContinent_save.json.bak", icecreamBefore.dump());
        Json icecream = *Json::parse(icecreamBefore.dump());
        icecream.set("totalWorkersInChocolateContinent", "51");
        writeFile("IcecreamContinent_save.json", icecream.dump());
    });
    const Json b1 = fileOf(cloud, "B1");
    // The upload must read without complaint, so the bad value was left out and not passed on. The
    // next house, whose level was sound, keeps its 119.
    EXPECT_TRUE(fromJson<SaveData>(b1.dump())) << b1.dump();
    EXPECT_EQ(b1["savedFloorIdles"][2]["idleLevel"].asInt64(), 119);
    EXPECT_EQ(fileOf(cloud, "IcecreamContinent").dump(), icecreamBefore.dump());
    expectError("Scene_B1_save.json has values that are incomplete or of the wrong type");
    expectError("IcecreamContinent_save.json cannot be read and is set aside as .corrupt; the version before takes");

    writeSave(false);
    launch();
    findEarlierGame();
    restoreFrom({.body = cloud.dump()});
    EXPECT_EQ(text("FinishedText"), "Your game is back. The Rodive have missed you!");
    tap("Panel/ContinueButton");
    waitForScene("Scene_A1");
    EXPECT_GE(cash(), 1e30);
    expectRestoreLines();
}

TEST_F(Restore, ASlowServerStillReachesThePlayerAndNeverTrapsThem) {
    server.on("check_platform_saved", LoopbackServer::hang(accountAnswer("7")));
    server.on("loadJSON", LoopbackServer::hang(R"([{"Game":{"savedActiveSceneId":"B1"}}])"));
    writeSave(false);
    launchIntoGame();
    awaitRequest("check_platform_saved");
    // Answers are held back until release, which puts the game on the screen before the offer
    // arrives. The offer must then appear over the running scene.
    server.release();
    waitForScene("FoundOldUserScene", 300);
    tap("Background/RestoreButton");

    tap("FindButton");
    // The second search has no answer yet, so there is no account to restore from, and the tap has
    // to say so.
    tap("RequestPanel/RestoreButton");
    EXPECT_THAT(text("MessageText"), HasSubstr("No earlier game"));
    tap("OKButton");
    awaitRequest("check_platform_saved", 2);
    server.release();
    waitUntil([&] { return text("NewUserId") == "7"; }, 300);

    tap("RequestPanel/RestoreButton");
    // The exit button is blocked while the download runs, but the back key still leads out.
    EXPECT_FALSE(canTap("Titel/ExitButton"));
    back();
    // The download arrives after the player has left. It names B1, so the A1 in the file at the
    // end shows that a late answer is dropped.
    server.release();
    wait(2);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_EQ(fileJson("Game_save.json")["savedActiveSceneId"].asString(), "A1");
}

TEST_F(Restore, SaysSoWhenTheEarlierAccountCannotBeFound) {
    // The first answer brings the offer and the second, empty one meets the player's own search,
    // so the account is lost between the two.
    server.inTurn("check_platform_saved", {{.body = accountAnswer("7")}, {.body = "{}"}});
    writeSave(false);
    launch();
    waitForScene("FoundOldUserScene");
    tap("Background/RestoreButton");
    tap("FindButton");
    waitUntil([&] { return isShown("UserNotFoundPanel"); });
    tap("CancelButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

TEST_F(Account, AServerThatIsDownCostsNoSave) {
    // Nothing listens at this address, so each request fails. The restart then shows that neither
    // the save nor the account number suffered from it.
    options.settings["serverUrl"] = LoopbackServer::deadUrl("/api/V1/");
    options.settings["playerId"] = "g42";
    writeSave(true);
    launchIntoGame();
    restart(*this);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_EQ(scripts<GameManager>()->getCashMoney(), 1e6);
    EXPECT_EQ(UserController::GetUserId(), "7");
    for (const char* request : {"statistic_app_start", "check_platform_saved", "add_user_platform_game_id"})
        expectError(request);
}

} // namespace
} // namespace quorrin
