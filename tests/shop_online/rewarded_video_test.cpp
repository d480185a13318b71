/*
 * Plays rewarded videos for a scene that holds one object, Caller, and checks what that caller is
 * told, what is counted and whether the music comes back. The fixture's watch() starts a video and
 * collects each outcome as text, with "paid " in front when it succeeded. The last test puts a
 * platform in place whose loads and displays fail.
 */
#include "core/state/game_manager.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/rewarded_video.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "support/online_test.hpp"

namespace quorrin {

namespace {

/// An ad platform that fails in every way it can.
class FailingVideo : public RewardedVideo {
public:
    void initialise(const std::string&) override { onInitialised(); }
    bool isInitialised() const override { return true; }
    void setUserConsent(bool) override {}
    void load(const std::string& unit) override {
        ++loads;
        onLoadFailed(unit, 204);
    }
    // Claims to be ready although its loads fail, so that a display can still be tried and fail in
    // its turn.
    bool isReady(const std::string&) const override { return true; }
    void show(const std::string& unit, const std::string&) override { onDisplayFailed(unit, 5); }

    int loads = 0;
};

class RewardedVideos : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        show(group("Caller"));
    }

    bool watch(VideoRequestors requestor, const std::string& placement = "Forge") {
        const auto note = [this](bool success, const std::string& text) {
            outcomes.push_back((success ? "paid " : "") + text);
        };
        // The result says only whether the video was accepted; the outcome arrives later in
        // outcomes. Caller is passed along with the callback, and once it is gone the callback
        // must not run.
        return RewardedVideoService::getInstance().watchAd(placement, requestor, {&object("Caller"), note});
    }

    int counted(VideoRequestors requestor) { return PlayerDataController::records().total.videos.of(requestor); }

    std::vector<std::string> outcomes;
};

TEST_F(RewardedVideos, AVideoWatchedToItsEndPaysAndIsReportedOnce) {
    UserController::SetUserId("1234", secret);
    ASSERT_TRUE(watch(VideoRequestors::Blockade));
    // While one video runs a second is refused, and the refused one adds nothing to outcomes.
    EXPECT_FALSE(watch(VideoRequestors::Forge));
    wait(4.5);
    // At 4.5 seconds nothing is paid yet; at 5.5 the video is over.
    EXPECT_EQ(text("CountdownText"), "1");
    EXPECT_TRUE(GameManager::isMusicPaused());
    EXPECT_TRUE(outcomes.empty());
    wait(1);
    // A second reward after the first finds no handler left, so it is logged and pays nothing.
    service<RewardedVideo>().onReward("", {"Again", 1});
    expectError("no handler registered to be informed!");

    EXPECT_THAT(outcomes, ElementsAre("paid Reward"));
    EXPECT_FALSE(GameManager::isMusicPaused());
    EXPECT_EQ(counted(VideoRequestors::Blockade), 1);
    EXPECT_EQ(awaitRequest("statistic_ads").target, "/api/V1/statistic_ads/1234/open-sesame/5");
    EXPECT_EQ(timesLogged("for BlockadeNonOrganic"), 1);
    EXPECT_EQ(timesLogged("RV_Finish {Placement=5}"), 1);
    EXPECT_TRUE(RewardedVideoService::getInstance().isAdAvailable());
}

TEST_F(RewardedVideos, ClosingEarlyPaysNothingAndTellsTheCaller) {
    ASSERT_TRUE(watch(VideoRequestors::Forge));
    tap("RewardedVideo/CloseButton");
    // Accepted only if closing the first video has freed the service.
    ASSERT_TRUE(watch(VideoRequestors::Forge));
    back();
    wait(6);
    EXPECT_THAT(outcomes, ElementsAre(HasSubstr("closed early"), HasSubstr("closed early")));
    EXPECT_FALSE(GameManager::isMusicPaused());
    EXPECT_EQ(counted(VideoRequestors::Forge), 0);
}

TEST_F(RewardedVideos, ACallerThatIsGoneIsNotCalled) {
    ASSERT_TRUE(watch(VideoRequestors::Forge));
    show(group("Elsewhere"));
    // Outlasts the video, so a late callback would show.
    wait(6);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(GameManager::isMusicPaused());
}

TEST_F(RewardedVideos, LoadsAreRetriedAndADisplayFailureIsToldLater) {
    const FailingVideo& platform = provide<RewardedVideo, FailingVideo>();
    EXPECT_FALSE(RewardedVideoService::getInstance().isAdAvailable());
    wait(9.5);
    EXPECT_EQ(platform.loads, 4);

    ASSERT_TRUE(watch(VideoRequestors::Forge));
    // The platform fails inside show(), yet the caller hears of it only after watchAd() has
    // returned.
    EXPECT_TRUE(outcomes.empty());
    wait(.1);
    EXPECT_THAT(outcomes, ElementsAre("Rewarded VideoAd Show Failed for Forge: code :  5"));
    EXPECT_FALSE(GameManager::isMusicPaused());
}

} // namespace

} // namespace quorrin
