/*
 * Tests the game's side of the phone's services: attribution data, local reminders, the store,
 * sign-in and the file of owned items. A test either calls a service as the phone would or goes
 * through the game's own functions, then reads what was kept. Where something has to outlast the
 * game, the process is ended and booted again, with clock or settings changed in between because
 * they are picked up at the start.
 */
#include "platform/scene/layout.hpp"
#include "platform/services/store.hpp"
#include "platform/storage/preferences.hpp"
#include "shop_online/account/social_user.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/notifications/notification_manager.hpp"
#include "shop_online/shop/money_products.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {

namespace {

using PhoneServices = GameTest;

TEST_F(PhoneServices, OnlyAQuotedOrganicStatusCountsAsOrganic) {
    show(group("Scripts").with<AttributionScript>());
    EXPECT_FALSE(AttributionScript::isOrganic());
    // A missing status counts as organic, but one without quotes does not. Blanks around the colon
    // make no difference.
    const std::pair<const char*, bool> cases[] = {
        {R"({"af_status":"Organic","first":true})", true},
        {R"({"first":true})", true},
        {R"({"af_status":"Non-organic","af_referer_name":"77"})", false},
        {R"({"first":true, "af_status": "Organic" })", true},
        {R"({"af_status":Organic})", false},
    };
    // The cases run on one game, so every answer has to replace the verdict of the one before it.
    for (const auto& [data, organic] : cases) {
        service<Attribution>().onConversionData(data);
        EXPECT_EQ(AttributionScript::isOrganic(), organic) << data;
        EXPECT_EQ(Preferences::getString("conversionData"), data);
    }
    // Kept with its quotes from the third case; the two later answers lack the field and must not
    // clear it.
    EXPECT_EQ(Preferences::getString("af_referer_id"), "\"77\"");
}

TEST_F(PhoneServices, RemindersComeDueWhileTheGameIsClosedAndAreClearedAtTheStart) {
    using enum NotificationStatus;
    const auto statuses = [] {
        std::vector<NotificationStatus> all;
        for (int id = 0; id < 4; ++id)
            all.push_back(service<LocalNotifications>().status(id));
        return all;
    };
    NotificationManager::sendBarrierNotificationAndroid(60);
    NotificationManager::sendBoostNotificationAndroid(5 * 3600);
    NotificationManager::renewAbsenceReminders();
    quit();
    // Four hours and a second pass while the game is closed. The barrier reminder, due after 60
    // seconds, has been delivered by then, while the boost reminder, due after five hours, is
    // still scheduled.
    options.clock += (4 * 3600 + 1) * ticksPerSecond;
    boot();
    EXPECT_THAT(statuses(), ElementsAre(Delivered, Scheduled, Scheduled, Delivered));

    NotificationManager::renewAbsenceReminders();
    // Starting the manager clears the reminders already delivered, so their status turns to
    // Unknown; those still to come stay scheduled.
    show(group("Scripts").with<NotificationManager>());
    EXPECT_THAT(statuses(), ElementsAre(Unknown, Scheduled, Scheduled, Unknown));
    // This passes the boost's five hours, but one reminder still lies further ahead.
    away(23 * 3600);
    EXPECT_THAT(statuses(), ElementsAre(Unknown, Delivered, Scheduled, Unknown));
}

TEST_F(PhoneServices, StoreAnswersWaitInOrderUntilTheyAreTaken) {
    show(group("Shop"));
    requestMoneyProducts();
    Store& store = service<Store>();
    EXPECT_EQ(store.product("d650")->localisedPrice, "$4.99");
    // Cancelling is an answer too and has to be queued like a purchase; value() throws if none is
    // waiting.
    for (const MoneyProduct& product : moneyProducts) {
        store.purchase(product.id);
        tap("StoreSheet/CancelButton");
        EXPECT_FALSE(store.takeAnswer().value().bought);
    }
    // Neither of these two answers is taken before both purchases are over. Going back counts as
    // declining, so the refusal for removeads must come out first and the bought d650 second.
    store.purchase("removeads");
    back();
    store.purchase("d650");
    tap("StoreSheet/BuyButton");

    EXPECT_FALSE(store.takeAnswer().value().bought);
    const PurchaseAnswer answer = store.takeAnswer().value();
    EXPECT_TRUE(answer.bought);
    EXPECT_EQ(answer.productId, "d650");
    // Taking an answer removes it, so after two purchases the queue is empty.
    EXPECT_FALSE(store.takeAnswer());
}

TEST_F(PhoneServices, SigningInNeedsAPlayerIdInTheSettings) {
    SocialUser::Instance();
    wait(.1);
    EXPECT_FALSE(SocialUser::HasInfos());

    quit();
    // The settings are read at boot, so the id has to be entered while the game is closed.
    options.settings["playerId"] = "g42";
    boot();
    SocialUser::Instance();
    wait(.1);
    EXPECT_TRUE(SocialUser::HasInfos());
    EXPECT_EQ(SocialUser::Instance().GetUserId(), "g42");
}

using OwnedItems = GameTest;

TEST_F(OwnedItems, SurviveARestartEvenIfSavedBeforeTheyAreLoaded) {
    show(group("Scripts").with<ShopItemsManager>());
    // Loading without a save has already written the file, with nothing owned.
    EXPECT_EQ(
        fileJson("ShopItems_save.json").dump(),
        R"({"welcomePackage":false,"chocolatePackage":false,"boostPackage":false,"diamondPackage":false,)"
        R"("allTimeIdleCashBoost":false,"allTimeCashBoost":false,"removeAds":false,"blockadeRemover":false,)"
        R"("oneTimeOffer":false,"boxOfDiamonds":0,"basketOfDiamonds":0,"bucketOfDiamonds":0,"sundaeOfDiamonds":0,)"
        R"("carOfDiamonds":0,"freeGift":false,"allTimeCityBoost":false})");
    ShopItemsManager::setRemoveAds(true);
    ShopItemsManager::SaveShopItemsToJSON();
    // The process dies without a proper quit, so the file from the explicit save is what remains.
    kill();
    boot();
    // At this point nothing has been loaded. Saving now must not write the empty defaults over the
    // owned items in the file.
    ShopItemsManager::SaveShopItemsToJSON();
    show(group("Scripts").with<ShopItemsManager>());
    EXPECT_TRUE(ShopItemsManager::getRemoveAds());
    EXPECT_FALSE(ShopItemsManager::getBlockadeRemover());
}

} // namespace

} // namespace quorrin
