/*
 * Builds the forest dialog and fills in its four rows when it starts. One function lays out each
 * row with the same child names, and the controller finds those children by name to set the
 * picture, the count and the text. The figures are read once, in initPanel, so a rating given from
 * this dialog shows only after the panel has started again.
 */
#include "core/panels/panel_controller_base.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "shop_online/rating/rating_scenes.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "shop_online/rating/store_rating.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Shows, for each of four deeds, how many trees it has planted.
class ForestPanelController : public PanelControllerBase {
public:
    // Loaded on top, so the forest stays open beneath the shop.
    void openShop() { sceneChangeManager->LoadSceneAdditive("ShopScene"); }
    void openRateDialog() { rateOnStorePage(); }

protected:
    Handle<Button> getExitButton() override { return child<Button>("ExitButton"); }
    void onStart() override { initPanel(); }

private:
    void initPanel() {
        // The string is compared by content with "true", so a postponed, declined or never given
        // answer all leave the tree locked.
        const bool rated = RatingState::getRatedGameString() == RatingState::rated;
        const int purchases = PlayerDataController::getTotalInAppPurchaseCount();
        // The scene info serves only as a yes or no here: a null pointer means that the game is
        // not finished.
        const bool finished = gameManager->getSceneInfo("F3", false) != nullptr;
        showTrees("RateTree", rated, rated ? "RateTreeUnlocked" : "RateTreeLocked");
        // Purchases show their real number, so three of them give "3", while the yes-or-no deeds
        // convert to 0 or 1.
        showTrees("PurchaseTree", purchases, purchases > 0 ? "IAPTreeUnlocked" : "IAPTreeLocked");
        showTrees("FriendTree", 0, "FriendTreeLocked");
        showTrees("FinishedGameTree", finished, finished ? "FinishedGameUnlocked" : "FinishedGameLocked");
    }

    // Exactly one of the two pictures stays active, split at zero: a count of 1 shows the planted
    // tree, 0 the waiting one. The row and its children must carry the names that deed() gives
    // them.
    void showTrees(std::string_view deedName, int count, std::string textKey) {
        const Handle<Object> deed = child(deedName);
        deed->child("AvailableTree")->setActive(count > 0);
        deed->child("UnavailableTree")->setActive(count <= 0);
        deed->child<Label>("CountText")->setText(std::to_string(count));
        deed->child<Label>("TreeText")->setKey(std::move(textKey));
    }
};

// Both pictures share one box, and the count and text start empty, since showTrees fills them in.
// A row without a button leaves out the second argument.
Layout deed(std::string name, Layouts buttons = {}) {
    const Layout tree = box("", theme::skyWell.rounded(28),
                            {image("AvailableTree", "shop/forest/treePlanted")
                                 .width(190)
                                 .pivot(Anchor::Bottom)
                                 .moving(motion::sway(2, 3)),
                             image("UnavailableTree", "shop/forest/treeWaiting").width(190),
                             box("", theme::pill, {label("CountText", "", theme::light.sized(36)).fill()})
                                 .size(68, 56)
                                 .anchor(Anchor::BottomRight, 12, 6)})
                            .size(190, 166);
    return band(std::move(name), {tree, paragraph("TreeText", "", theme::body.sized(34).left())})
        .holding(std::move(buttons))
        .gap(28);
}

} // namespace

Layout forestScene() {
    const Layout rate =
        iconButton("RateButton", "icons/star", theme::green).onClick(&ForestPanelController::openRateDialog);
    const Layout shop = iconButton("ShopButton", "icons/shop", theme::green).onClick(&ForestPanelController::openShop);
    // The row names must match those in initPanel, which looks each of them up.
    return dialog("ForestPanel", Text{"ForestTitle"},
                  {image("shop/forest/reforestation").width(760), paragraph("IntroText", Text{"ForestIntro"}),
                   deed("RateTree", {rate}), deed("PurchaseTree", {shop}), deed("FriendTree"),
                   deed("FinishedGameTree")},
                  {.gap = 18})
        .with<ForestPanelController>();
}

} // namespace quorrin
