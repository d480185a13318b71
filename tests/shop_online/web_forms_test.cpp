/*
 * Sends web forms to a loopback server and checks the addresses, bodies and headers that arrive,
 * and what a form makes of the answer. StatusForm is the smallest form: FormBase builds the
 * request from its path segments and hands the answer to parseResult(). A request runs as a
 * routine across frames, so the tests start it and then wait for answerAvailable() or for the
 * request to reach the server. Purchases, conversion data and the save upload are checked through
 * the game's own forms.
 */
#include "core/save/save_upload.hpp"
#include "platform/scene/layout.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/statistics/statistics_forms.hpp"
#include "support/online_test.hpp"

#include <time.h>

namespace quorrin {

namespace {

class StatusForm : public FormBase {
public:
    std::string status;

protected:
    // Holds a blank and the characters that would end or split a path segment, and an empty
    // segment that must keep its place between two slashes.
    std::string getApiParameterString() const override { return pathSegments({"a b/c?d#e", "", "z"}); }
    bool parseResult(const Json& answer) override {
        // Refusing before status is touched is what lets an earlier result survive a bad answer.
        if (!answer.has("status")) return false;
        status = answer["status"].toText();
        return true;
    }
};

class WebForms : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        show(group("Forms").with<StatusForm>().with<InAppPurchaseForm>());
        form = object("Forms").get<StatusForm>();
    }

    void ask() {
        form->startRoutine(form->requestITso("ask"));
        // The flag must be down again here even when an earlier exchange had raised it; otherwise
        // the wait below would end at once on the old answer.
        EXPECT_FALSE(form->answerAvailable());
        waitUntil([&] { return form->answerAvailable(); });
    }

    Handle<StatusForm> form;
};

TEST_F(WebForms, NoValueCanLeaveItsPathSegment) {
    server.on("ask", {.body = R"({"status":"added"})"});
    ask();
    EXPECT_EQ(awaitRequest("ask").target, "/api/V1/ask/a%20b%2Fc%3Fd%23e//z");
    EXPECT_EQ(form->status, "added");
    // The letter ü is two bytes in UTF-8, C3 and BC, and each is escaped by itself. Brackets,
    // comma, colon and tilde stay as they are.
    EXPECT_EQ(FormBase::EscapeUriStringAndSlash("ü%(1,2):~"), "%C3%BC%25(1,2):~");
}

TEST_F(WebForms, AFailedExchangeRaisesTheFlagAndKeepsTheResult) {
    form->status = "earlier";
    // The first body is sound JSON that must be ignored because of its status 500. The second has
    // a whole object before its blanks, so the break in the transfer has to count, not the
    // parsing. The last is valid JSON but no object.
    const std::pair<LoopbackServer::Answer, const char*> failures[] = {
        {{.status = 500, .body = R"({"status":"broken"})"}, "Error requesting ask: "},
        {LoopbackServer::cutOff(R"({"status":"half"}                       )"), "Error requesting ask: "},
        {LoopbackServer::junk(), "Cannot read the answer to ask"},
        {{.body = "[1]"}, "Cannot read the answer to ask"},
    };
    for (const auto& [answer, error] : failures) {
        server.on("ask", answer);
        ask();
        expectError(error);
    }
    // Here no server answers at all, which must end like the other failures: flag raised, error
    // logged, status kept.
    Settings::set("serverUrl", LoopbackServer::deadUrl("/api/V1/"));
    ask();
    expectError("Error requesting ask: ");
    EXPECT_EQ(form->status, "earlier");
}

TEST_F(WebForms, TheGameRunsOnWhileTheServerHangs) {
    server.on("ask", LoopbackServer::hang(R"({"status":"late"})"));
    form->startRoutine(form->requestITso("ask"));
    // Makes sure that the server holds the request before the frame runs; otherwise the frame
    // would prove nothing about a hanging answer.
    awaitRequest("ask");
    frame();
    EXPECT_FALSE(form->answerAvailable());
    server.release();
    waitUntil([&] { return form->status == "late"; });
}

/// The processor time of this thread, which a busy machine does not stretch as it stretches the clock.
double threadSeconds() {
    timespec now{};
    // This clock counts the calling thread alone, so reading done in another thread does not add
    // to a frame.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// An answer of 1.9 MB with 58,000 keys, under the bound on answers, once held up the window for seconds at a time.
// Reading it at all takes tens of milliseconds, so it is read beside the frames: the game's own thread spends no
// frame more than a frame's time on it, by processor time, which a loaded machine does not stretch.
TEST_F(WebForms, AnAnswerOfManyKeysHoldsUpNoFrame) {
    std::string body = R"({"status":"added")";
    // An entry such as ,"12345-member-of-an-answer":"345" has 34 characters, and none is longer.
    // The body therefore stays below 2 million bytes, between the bounds of 1,048,576 and
    // 2,097,152 asserted below.
    for (int i = 0; i < 58'000; ++i)
        body += ",\"" + std::to_string(i) + "-member-of-an-answer\":\"" + std::to_string(i % 1000) + "\"";
    body += "}";
    ASSERT_GT(body.size(), 1u << 20);
    ASSERT_LT(body.size(), 2u << 20);
    server.on("ask", {.body = body});

    form->startRoutine(form->requestITso("ask"));
    double longest = 0;
    // The bound on frames ends the loop if no answer comes; the check of status then fails instead
    // of the test running on for ever.
    for (int frames = 0; !form->answerAvailable() && frames < 3600; ++frames) {
        const double start = threadSeconds();
        frame();
        longest = std::max(longest, threadSeconds() - start);
    }
    EXPECT_EQ(form->status, "added");
    EXPECT_LT(longest, .020);
}

TEST_F(WebForms, AnAccountNeedsAnIdOfDigitsAndASecret) {
    UserController::SetUserId("1234", "");
    EXPECT_FALSE(UserController::isUserAlreadyCreated());
    UserController::SetUserId("1234", secret);
    EXPECT_TRUE(UserController::isUserAlreadyCreated());
    EXPECT_TRUE(UserController::isAcceptableAccount("1234", secret));
    // The id becomes a segment of the path, so slashes and dots in it are refused.
    EXPECT_FALSE(UserController::isAcceptableAccount("12/../3", secret));
    EXPECT_FALSE(UserController::isAcceptableAccount("1234", ""));
}

TEST_F(WebForms, APurchaseIsPostedWithItsPrice) {
    UserController::SetUserId("1234", secret);
    const auto purchases = object("Forms").get<InAppPurchaseForm>();
    purchases->SendIAPEvent(ShopItemsForMoney::REMOVE_ALL_BLOCKADES, 4.99, "EUR");
    const auto request = awaitRequest("statistic_iap");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/V1/statistic_iap/1234/open-sesame/REMOVE_ALL_BLOCKADES");
    EXPECT_EQ(request.body, R"({"price":4.99,"currency":"EUR"})");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("authorizationToken"), "");

    // A type without a name is still posted, under "None" and with an error in the log. The whole
    // price is written as 1200, without decimals.
    purchases->SendIAPEvent(static_cast<ShopItemsForMoney>(14), 1200, "JPY");
    EXPECT_EQ(awaitRequest("/None").body, R"({"price":1200,"currency":"JPY"})");
    expectError("Didn't found iap of type = 14");
}

TEST_F(WebForms, ConversionDataTravelsWithoutWhiteSpace) {
    form->startRoutine(AquisitionForm::uploadConversionDataToServer());
    // No account is set, so the path ends in empty segments.
    EXPECT_EQ(awaitRequest("/api/V1/create_campaign_reference//").body, R"({"ConvesionData":Organicuser})");

    // Blanks go even from inside the texts, among them the no-break space and the wide ideographic
    // one: "a b c é" becomes "abcé". Other letters outside ASCII stay.
    Preferences::setString("conversionData", "{\n\t\"campaign\": \"a b\u00a0c\u3000é\"}");
    form->startRoutine(AquisitionForm::uploadConversionDataToServer());
    EXPECT_EQ(awaitRequest("create_campaign_reference", 2).body, R"({"ConvesionData":{"campaign":"abcé"}})");
}

TEST_F(WebForms, TheSaveUploadHoldsTheListedFilesAndKeepsBlanksInNames) {
    UserController::SetUserId("1234", secret);
    writeFile("Scene_A1_save.json", R"({ "savedFloorIdles": [], "name": "Ann \"A B\" Lee\\", "level": 3 })");
    writeFile("Game_save.json",
              "{\n    \"savedActiveSceneId\": \"A1\",\n    \"savedSuperCashMoney\": {\"value\": 250}\n}");
    // Written only to show that a file that is not listed stays out of the upload.
    writeFile("ShopItems_save.json", R"({"removeAds": true})");
    form->startRoutine(uploadJsonToServer());

    const auto request = awaitRequest("saveJSON");
    EXPECT_EQ(request.target,
              "/api/V1/saveJSON/1234/open-sesame/1.0/" + device().appVersion() + "/Quorrin%20driver/Linux/0");
    EXPECT_EQ(request.body, R"([{"Game":{"savedActiveSceneId":"A1","savedSuperCashMoney":{"value":250}}},)"
                            R"({"A1":{"savedFloorIdles":[],"name":"Ann\u0020\"A\u0020B\"\u0020Lee\\","level":3}}])");
    waitUntil([&] { return timesLogged("SaveLoadManager: Form upload complete!") == 1; });
}

} // namespace

} // namespace quorrin
