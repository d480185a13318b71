/*
 * Plays through sessions against a loopback server and checks when a session goes on, when a new
 * one begins, and what reaches the session file and the upload. PlayerSessionsController holds the
 * session and the country, while PlayerDataController counts play time, purchases and bonuses and
 * writes them to the file. Most tests start with playInSecondScene(), then end the session and
 * move the clock. Absences of 299 and 301 seconds lie on either side of the limit that parts a
 * pause from a new session.
 */
#include "platform/scene/layout.hpp"
#include "platform/storage/fields.hpp"
#include "production/elements/idle_type.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/sessions/session_record.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "support/online_test.hpp"

namespace quorrin {

namespace {

constexpr const char* sessionFile = "PlayerSession_save.json";
constexpr const char* uploadPath = "/dev/uploadplayerdata070621/PlayerSessionDataStreamVTO-04-06-21";

class Sessions : public OnlineTest {
protected:
    void enterScene() { show(group("Scripts").with<PlayerSessionsController>()); }

    /// The first scene of a new game cannot continue a session, so most tests play in the second.
    void playInSecondScene() {
        enterScene();
        // A failed lookup ends this wait too, because it leaves "123" as the code instead of an
        // empty text.
        waitUntil([] { return !PlayerSessionsController::getCountryCode().empty(); });
        wait(10);
        PlayerDataController::saveSessionToJSON();
        enterScene();
    }

    void endSession() {
        PlayerSessionsController::endCurrentSession();
        PlayerDataController::saveSessionToJSON();
    }

    void leaveFor(double seconds) {
        endSession();
        away(seconds);
        // The clock has moved on, but the game takes notice of the return only when a frame runs.
        frame();
    }

    const PlaySession& session() { return PlayerSessionsController::session(); }
};

TEST_F(Sessions, TheFirstStartBeginsASessionAndFindsTheCountry) {
    playInSecondScene();
    EXPECT_EQ(awaitRequest("/geo/").target, "/geo/check?access_key=0123abcd");
    const Json file = fileJson(sessionFile);
    // ElementsAre checks the order of the keys as well as their names, so moving a field in the
    // form fails here.
    EXPECT_THAT(file.keys(),
                ElementsAre("_totalSessions", "_startTimeForSession", "_endTimeForSession", "_pauseTimeForSession",
                            "_timespanBetweenSessions", "_cameFromPushNotification", "_networkReachability",
                            "_totalTimeForSession", "_userID", "_sessionID", "_gameHasBeenPausedOrQuitted", "_location",
                            "_shopDataForm", "_advertisementDataForm", "_generalDataForm", "_totalCountersDataForm"));
    EXPECT_EQ(file["_totalSessions"].asInt64(), 1);
    EXPECT_EQ(file["_sessionID"].asString().size(), 36u);
    EXPECT_EQ(
        file["_location"].dump(),
        R"({"ipAdress":"10.0.0.7","ipType":"ipv4","continentCode":"EU","continentName":"Europe","countryCode":"AT",)"
        R"("countryName":"Austria","regionCode":"9","regionName":"Wien","city":"Wien","zip":"","latitude":48.25,"longitude":16.5})");
    // There was no session before this one, so there is nothing to upload.
    EXPECT_TRUE(server.requests(uploadPath).empty());
}

TEST_F(Sessions, AShortAbsenceIsAPauseAndNoPlayTime) {
    playInSecondScene();
    // Copied, because session() returns a reference: compared after the absence, it would only be
    // compared with itself.
    const std::string id = session().sessionID;
    const SessionTicks played = PlayerDataController::getTotalPlayTime();
    leaveFor(299);
    EXPECT_EQ(session().sessionID, id);
    EXPECT_FALSE(session().gameHasBeenPausedOrQuitted);
    EXPECT_NEAR(session().pauseTimeForSession, 299 * ticksPerSecond, ticksPerSecond / 10);
    // The 299 seconds count as pause and must not appear in the play time; a tenth of a second is
    // allowed for the frames.
    EXPECT_NEAR(PlayerDataController::getTotalPlayTime(), played, ticksPerSecond / 10);
}

TEST_F(Sessions, ALongAbsenceUploadsTheEndedSessionOnce) {
    playInSecondScene();
    PlayerDataController::trackShopButtonOpened();
    endSession();
    // Kept before the next start writes the file anew, so that the body of the upload can be
    // compared with it letter by letter.
    const std::string ended = fileText(sessionFile);
    const PlaySession before = session();
    kill();
    // This absence falls between two runs of the game, so the clock is moved in the options before
    // boot() and not by away().
    options.clock += 301 * ticksPerSecond;
    boot();
    enterScene();
    const auto upload = awaitRequest(uploadPath);
    // Entering once more and waiting gives a second upload of the same session the chance to show
    // itself.
    enterScene();
    wait(1);

    EXPECT_EQ(server.requests(uploadPath).size(), 1u);
    EXPECT_EQ(upload.body, R"({"Data":)" + ended + "}");
    EXPECT_EQ(upload.header("authorizationToken"), "token");
    EXPECT_EQ(session().totalSessions, 2);
    EXPECT_NE(session().sessionID, before.sessionID);
    const PlayStatistics& records = PlayerDataController::records();
    EXPECT_EQ(records.total.totalPlayTime, before.totalTimeForSession);
    // The one opening of the shop stays in the totals, while the counter of the new session starts
    // again at 0.
    EXPECT_EQ(records.total.openShopCounter, 1);
    EXPECT_EQ(records.shop.openShopCounterPerSession, 0);
}

// An ended session that is read without a value of the wrong type goes up as the game read it, not as its damage.
TEST_F(Sessions, AnEndedSessionIsUploadedAsTheGameReadIt) {
    playInSecondScene();
    endSession();
    Json damaged = fileJson(sessionFile);
    damaged.set("_cameFromPushNotification", "yes");
    writeFile(sessionFile, damaged.dump());
    // With the earlier version gone, the game has to work with the damaged file itself.
    std::remove((dataFolder() + "/" + sessionFile + ".bak").c_str());
    kill();
    options.clock += 301 * ticksPerSecond;
    boot();
    enterScene();
    // The data sent must read as a complete form, so the value of the wrong type cannot have been
    // passed on. The unchanged ID shows that it is still the same session.
    const Json sent = (*Json::parse(awaitRequest(uploadPath).body))["Data"];
    EXPECT_TRUE(fromJson<PlayerSessionDataForm>(sent.dump())) << sent.dump();
    EXPECT_EQ(sent["_sessionID"].dump(), damaged["_sessionID"].dump());
    expectError("PlayerSession_save.json has values that are incomplete or of the wrong type");
}

TEST_F(Sessions, AClockSetBackBeginsASessionWhoseFileStaysReadable) {
    playInSecondScene();
    leaveFor(-5);
    enterScene();
    EXPECT_EQ(session().totalSessions, 2);
    // Minus five seconds in unsigned 64-bit ticks wraps round to 2^64 less five seconds' worth,
    // which is above 2^63. The file has to take such a number and give it back.
    EXPECT_GT(session().timespanBetweenSessions, SessionTicks{1} << 63);
}

TEST_F(Sessions, AnEndWithoutAnAbsenceWaitsForTheNextSession) {
    playInSecondScene();
    endSession();
    // The game keeps running here without away(). The ended session stays marked for 299 seconds,
    // and after 301 in all the next one has begun.
    wait(299);
    EXPECT_TRUE(session().gameHasBeenPausedOrQuitted);
    wait(2);
    EXPECT_EQ(session().totalSessions, 2);
}

TEST_F(Sessions, AFailedLookupIsTriedAgainAfterAPause) {
    // One answer for each lookup in turn: a server error, a sound reply without a location, and a
    // location.
    server.inTurn("/geo/", {LoopbackServer::serverError(), {.body = R"({"success":false})"}, {.body = locationAnswer}});
    playInSecondScene();
    expectError("Error requesting");
    EXPECT_EQ(PlayerSessionsController::getCountryCode(), "123");

    // Returning from an absence is what sets off the next lookup.
    leaveFor(5);
    waitUntil([&] { return timesLogged("holds no location") == 1; });
    expectError("Error requesting");
    EXPECT_EQ(PlayerSessionsController::getCountryCode(), "123");

    leaveFor(5);
    waitUntil([] { return PlayerSessionsController::getCountryCode() == "AT"; });
}

TEST_F(Sessions, CountersAndRatesReachTheFile) {
    playInSecondScene();
    using Hub = PlayerDataController;
    for (int opening = 0; opening < 4; ++opening)
        Hub::trackShopButtonOpened();
    Hub::trackShopIAP({ShopItemsForMoney::REMOVE_ALL_ADS, 7.5, "USD", 11});
    Hub::trackShopDiamondsPurchase({ShopItemsForDiamonds::SKILLPOINT, 50, 12});
    // Two converted purchases over four openings give the rate 2 / 4 = 0.5, and one cash purchase
    // gives 1 / 4 = 0.25. Only trackShopDiamondsPurchase() adds to diamondsPurchasesPerSession,
    // which therefore stays at 1.
    Hub::setShopConvertedDiamondsPurchase();
    Hub::setShopConvertedDiamondsPurchase();
    Hub::addBoostProgressPointsForIdleType(IdleType::Car, 5);
    Hub::createNewZezoBonus(2, "Chest", true, 300, 13);
    // Names are matched by case, so "chest" is not found. The bonus is still recorded, with the
    // error and the value 8.
    Hub::createNewZezoBonus(4, "chest", false, 300, 14);
    expectError("Didnt find ZezoBonus for name = chest");
    for (const int requestor : {0, 6, 7, 12})
        Hub::countWatchedAd(static_cast<VideoRequestors>(requestor));
    Hub::saveSessionToJSON();

    const Json file = fileJson(sessionFile);
    const auto expectJson = [](const Json& actual, const char* expected) { EXPECT_EQ(actual.dump(), expected); };
    expectJson(file["_shopDataForm"],
               R"({"allDiamondPurchases":[{"shopItemsForDiamonds":26,"price":50.0,"timestamp":12}],)"
               R"("allCashPurchases":[{"shopItemsForMoney":3,"priceValue":7.5,"priceCurrency":"USD","timestamp":11}],)"
               R"("cashPurchasesPerSession":1,"diamondsPurchasesPerSession":1,"diamondsPurchasesInShopPerSession":2,)"
               R"("openShopCounterPerSession":4,"conversionRateDiamondsPurchasePerShopOpening":0.5,)"
               R"("conversionRateCashPurchasePerSession":0.25})");
    const Json ads = file["_advertisementDataForm"];
    expectJson(
        ads["allZezoBonusesForSession"][1],
        R"({"playerReactionTime":4.0,"zezoBonus":8,"offerTaken":false,"interpolationPeriod":300,"timestamp":14})");
    // One of two offers was taken, which gives 0.5, and reaction times of 2 and 4 average 3.
    EXPECT_EQ(ads["zezoConversionRateInSession"].asDouble(), .5);
    EXPECT_EQ(ads["averageReactionTimeOnZezoInSession"].asDouble(), 3);
    EXPECT_EQ(ads["freeChestTotalInSession"].asInt64(), 1);
    // Points given for IdleType::Car are stored under boostProgressTrain.
    EXPECT_EQ(file["_generalDataForm"]["boostProgressTrain"].asInt64(), 5);
    const Json total = file["_totalCountersDataForm"];
    EXPECT_EQ(total.size(), 34);
    EXPECT_EQ(total["zezoBonusTotal"].asInt64(), 1);
    EXPECT_EQ(total["totalConversionRateCashPurchase"].asDouble(), 1);
    // None of the four requestors counted above adds to this total. The -1 keeps a missing value
    // from passing as 0.
    EXPECT_EQ(total["totalAdsWatched"].asInt64(-1), 0);
}

} // namespace

} // namespace quorrin
