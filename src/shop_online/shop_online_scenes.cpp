/*
 * Fills a scene catalogue with the functions that lay out the shop, purchase, rating and account
 * scenes, each under its scene name.
 */
#include "shop_online/shop_online_scenes.hpp"

#include "platform/scene/layout.hpp"
#include "shop_online/account/player_info_scene.hpp"
#include "shop_online/offers/confirm_purchase.hpp"
#include "shop_online/rating/rating_scenes.hpp"
#include "shop_online/restore/restore_scenes.hpp"
#include "shop_online/shop/shop_scene.hpp"

namespace quorrin {

void addShopOnlineScenes(SceneCatalogue& catalogue) {
    // The function itself is assigned, not its result, so no layout is built while the catalogue
    // is being filled.
    catalogue["ShopScene"] = shopScene;
    catalogue["ConfirmPurchase"] = confirmPurchaseScene;
    catalogue["ConfirmPurchaseChest"] = confirmPurchaseChestScene;
    catalogue["RateGame"] = rateGameScene;
    catalogue["ForestScene"] = forestScene;
    catalogue["FeedbackScene"] = feedbackScene;
    catalogue["PlayerInfoScene"] = playerInfoScene;
    catalogue["FoundOldUserScene"] = foundOldUserScene;
    catalogue["RestoreScoreScene"] = restoreScoreScene;
}

} // namespace quorrin
