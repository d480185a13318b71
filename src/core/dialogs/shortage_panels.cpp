/*
 * Leads the player from a shortage panel to the shop, the city or the map, and fills in what the
 * panel shows when it starts. The base class holds the common ways, and the derived panels
 * override those that need another shop tab, a guard against double taps or another change of
 * scenes. The wanted shop tab travels in a preference, written before the scene change is asked
 * for. Child paths used here must match the names given in the layouts.
 */
#include "core/dialogs/shortage_panels.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr auto shopScene = "ShopScene";
constexpr auto shopTabKey = "PanelToOpen";

bool isTutorialLeadingToCity() {
    constexpr int firstCityVisitStage = 16;
    return TutorialController::getTutorialStageForProdScene() == firstCityVisitStage;
}

} // namespace

void ShortagePanel::GoToShop() {
    Preferences::setString(shopTabKey, "SuperCandy");
    sceneChangeManager->ReplaceAdditiveScene(shopScene);
}

void ShortagePanel::GoToCity() {
    sceneChangeManager->UnloadAllAditiveScenesBeforeLoadingCity();
}

void ShortagePanel::GoToMap() {
    sceneChangeManager->ReplaceAdditiveScene("MapScene");
}

// The name comes from the panel's own scene, so one handler serves every shortage dialog, also
// where two scenes share a controller.
void ShortagePanel::CloseScene() {
    sceneChangeManager->UnloadSceneWithName(object().scene().name());
}

// Inside a city the way to the city would only close the panel: the others lead somewhere.
void ShortagePanel::hideWayToTheCityInsideOne() {
    // The child is used unchecked, so a layout whose controller calls this must hold a
    // "CityButton".
    child("CityButton")->setActive(!isCityName(Scenes::baseName()));
}

Handle<Button> ShortagePanel::getExitButton() {
    return child<Button>("NotEnoughCoinsPanel/Background/Exit");
}

// Cash

void NotEnoughCoinsPannelController::onStart() {
    const Location location = GameManager::getCurrentLocation();
    if (location != Location::Location1 && location != Location::Location2)
        OrvelLogger::Error("Didn't find coin sprite for location = " + toString(location));
    // Any location but the first gets the ice picture, also one that was just logged as unknown.
    child<Image>("NotEnoughCoinsPanel/Background/Money")
        ->setSprite(location == Location::Location1 ? "dialogs/notEnoughCash" : "dialogs/notEnoughCashIce");
}

void NotEnoughCoinsPannelController::GoToShop() {
    Preferences::setString(shopTabKey, "InstantCash");
    sceneChangeManager->UnloadAllAditiveScenesAndLoadNewAdditive(shopScene);
}

// The cash layout names its exit button differently from the other shortage dialogs, hence the
// separate path.
Handle<Button> NotEnoughCoinsPannelController::getExitButton() {
    return child<Button>("NotEnoughCoinsPanel/Background/ExitButton");
}

// Diamonds

void NotEnoughDiamondsController::GoToShop() {
    Preferences::setString(shopTabKey, "Diamonds");
    // An open shop stays loaded: the tab is set, its confirmations are closed and this panel is
    // taken away from above it.
    if (!SceneChangeManager::IsSceneLoaded(shopScene)) return sceneChangeManager->ReplaceAdditiveScene(shopScene);
    // These are bound to an offer of the shop that is about to be replaced.
    for (const char* confirmation : {"ConfirmPurchase", "ConfirmPurchaseChest"})
        Scenes::unload(confirmation);
    sceneChangeManager->UnloadNotEnoughDiamondsPanelAsnyc("NotEnoughDiamonds");
}

// Workers

void NotEnoughRodiveController::onStart() {
    const int workers = scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
    // With 3 workers and 5 needed the label reads "3/5".
    child<Label>("NeededRodive")->setText(fmt::format("{}/{}", workers, Preferences::getInt("RodiveNeeded")));
    // The map leads to the candy houses instead.
    hideWayToTheCityInsideOne();
}

void NotEnoughRodiveController::GoToShop() {
    if (!DoubleClickSuppressor::suppress()) ShortagePanel::GoToShop();
}

void NotEnoughRodiveController::GoToMap() {
    if (!DoubleClickSuppressor::suppress()) ShortagePanel::GoToMap();
}

// Super candies and living space

void NotEnoughSuperCandiesController::onStart() {
    // The layout builds the arrow hidden; it shows just while the tutorial stage is exactly 16,
    // the same test that picks the way in `GoToCity`.
    child("TutArrow")->setActive(isTutorialLeadingToCity());
    hideWayToTheCityInsideOne();
}

void NotEnoughSuperCandiesController::GoToCity() {
    if (isTutorialLeadingToCity())
        sceneChangeManager->UnloadAllAdditiveScenesAndStartZezoTutorial();
    else
        ShortagePanel::GoToCity();
}

// Buildings

void MissingRequirementsPanelController::onStart() {
    const std::string missing = Preferences::getString("RequirementMissing");
    // The preference is compared with the child names themselves: "Park" shows the park and hides
    // the school, and a text that is neither hides both.
    for (const char* building : {"Park", "School"})
        child(building)->setActive(missing == building);
    hideWayToTheCityInsideOne();
}

} // namespace quorrin
