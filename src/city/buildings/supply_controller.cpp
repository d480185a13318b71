/*
 * Runs one group of city buildings from the opening of the scene to a purchase. At the start,
 * unlocked children are shown as built and the others hidden, and the first locked one may become
 * the single building on offer. Buying checks the price, then the workers, takes the payment and
 * calls build, which moves the offer on while the bought building is raised. Subclasses say what
 * unlocked means and what unlocking does. Progress is read from the order of the children, so a
 * group has to be unlocked from first to last.
 */
#include "city/buildings/supply_controller.hpp"

#include "city/state/city_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/animation/motions.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"

namespace quorrin {

namespace {

constexpr double buildSeconds = 2;
// Applies to unlock prices only: 50,000 becomes 59,500. Level-up prices have their own ice-cream
// column in the tables.
constexpr double icecreamPriceFactor = 1.19;
/// Until after this stage it is the tutorial that puts anything but houses on offer.
constexpr int lastStageWithoutOffers = 5;

// Special buildings are booked under the entertainment item.
ShopItemsForDiamonds diamondItemFor(BuildingTypes kind) {
    if (kind == BuildingTypes::House) return ShopItemsForDiamonds::UNLOCK_CITY_HOUSE;
    if (kind == BuildingTypes::FoodStation) return ShopItemsForDiamonds::UNLOCK_CITY_FOOD;
    return ShopItemsForDiamonds::UNLOCK_CITY_ENTERTAINMENT;
}

void openPanel(const std::string& name) {
    scripts<SceneChangeManager>()->LoadSceneAdditive(name);
}

} // namespace

void SupplyController::onStart() {
    // Needed before the supplies are set up, because unlocking a house or a supply building
    // reports its capacity to the city controller.
    _cityController = object().getInParent<CityController>();
    initializeSupplies();
}

void SupplyController::initializeSupplies() {
    for (Object* building : object().children()) {
        if (isUnlocked(*building)) {
            // No purchase is made here: the call brings a saved building's derived figures up to
            // date before it is shown.
            UnlockSupply(*building);
            building->child("LockedPanel")->hide();
            showBuilt(*building);
        } else {
            LockSupply(*building);
        }
    }
    // Has to follow the loop, which hides every locked building; this shows the one on offer
    // again.
    if (offersAtStart()) SetUnlockPanelStatus();
}

bool SupplyController::offersAtStart() const {
    return TutorialController::getTutorialStageForCity() > lastStageWithoutOffers;
}

int SupplyController::unlockedCount() const {
    int count = 0;
    // Counts the unlocked buildings up to the first locked one, so the result is also the index of
    // the next to buy. Two unlocked and then a locked one give 2.
    while (count < object().childCount() && isUnlocked(*object().childAt(count)))
        ++count;
    return count;
}

const BuildingTerms& SupplyController::termsFor(const Object& building) const {
    // The index is not checked, so the group must not have more children than its table has rows.
    return termsOf(kind)[building.siblingIndex()];
}

Location SupplyController::location() const {
    return locationOf(object().scene().name());
}

// Looks.

void SupplyController::LockSupply(Object& building) {
    building.child("Picture")->grey = true;
    building.child("LockedPanel")->show();
    building.child<Label>("LockedPanel/Lock/LevelText")->setText("");
    building.hide();
}

void SupplyController::showBuilt(Object& building) {
    building.child("Picture")->grey = false;
    if (const auto namePlate = building.tryChild("NameText")) namePlate->show();
}

void SupplyController::showLevel(Object& building, int level) {
    // A building whose picture has no Image, such as one drawn by level children, keeps its look
    // and only gets the number.
    if (const auto picture = building.child("Picture")->get<Image>())
        picture->setSprite(buildingSprite(location(), kind, building.siblingIndex(), level));
    building.child<Label>("LockedPanel/Lock/LevelText")->setText(std::to_string(level));
}

// The offer.

Handle<Object> SupplyController::FirstLockedTransform() const {
    const int next = unlockedCount();
    return next < object().childCount() ? object().childAt(next) : nullptr;
}

void SupplyController::SetUnlockPanelStatus() {
    _supplyToUnlockTransform = FirstLockedTransform();
    // With everything unlocked the handle is empty, and the buying methods test for that.
    if (!_supplyToUnlockTransform) return;
    _supplyToUnlockTransform->show();
    setUnlockCostsTextForSupplies();
}

void SupplyController::setUnlockCostsTextForSupplies() {
    const Handle<Object> panel = _supplyToUnlockTransform->child("LockedPanel");
    panel->child<Label>("UnlockWithCashButton")->setText(IdleNumber(superCandyPrice()).ToString());
    // The diamond price depends on the current candy production, so this text holds the value of
    // the moment it was set.
    panel->child<Label>("UnlockWithSuperCashButton")->setText(IdleNumber(calcUnlockSuperCash()).ToString());
}

void SupplyController::setOfferInteractable(bool interactable) {
    // Also called while saved houses are being shown, before an offer has been chosen.
    if (!_supplyToUnlockTransform) return;
    for (const auto& button : _supplyToUnlockTransform->child("LockedPanel")->getAllInChildren<Button>())
        button->setInteractable(interactable);
}

double SupplyController::getCostToUnlockSupply() const {
    return termsFor(*_supplyToUnlockTransform).unlockPrice;
}

double SupplyController::getFactorForLocation() const {
    return location() == Location::Location2 ? icecreamPriceFactor : 1;
}

double SupplyController::superCandyPrice() const {
    return getCostToUnlockSupply() * getFactorForLocation();
}

int SupplyController::calcUnlockSuperCash() const {
    // The rate is compared with the price after the continent's factor, so the ice-cream surcharge
    // raises the diamond price too, except where a fixed price applies.
    return diamondUnlockPrice(superCandyPrice(), scripts<SCMElementManager>()->getIdleSuperCandyProduction());
}

// Buying.

void SupplyController::OnSuperCandyButtonClicked() {
    // The suppressor is asked first, so a quick second tap cannot buy the building that has just
    // moved into the offer.
    if (DoubleClickSuppressor::suppress() || !_supplyToUnlockTransform) return;
    const IdleNumber price = superCandyPrice();
    if (!scripts<GameManager>()->hasEnoughSuperCandies(price)) {
        OrvelLogger::Warning("Not enough super candies to unlock " + _supplyToUnlockTransform->name());
        return openPanel("NotEnoughSuperCandies");
    }
    // Both checks come before the payment, so a refused purchase costs nothing. A player who lacks
    // candies and workers hears of the candies first.
    if (!passesWorkerGate()) return;
    scripts<GameManager>()->removeSuperCandies(price);
    build();
}

void SupplyController::OnDiamondsButtonClicked() {
    if (DoubleClickSuppressor::suppress() || !_supplyToUnlockTransform) return;
    // Worked out once, so the amount checked is the amount removed.
    const int price = calcUnlockSuperCash();
    if (!GameManager::HasEnoughDiamondsToRemove(price)) return openPanel("NotEnoughDiamonds");
    if (!passesWorkerGate()) return;
    GameManager::removeDiamonds(price, diamondItemFor(kind));
    build();
}

bool SupplyController::canBuildWithSuperCandies() const {
    // Asks what the buying method asks, but opens no panel and writes nothing, so it can be called
    // just to look.
    return _supplyToUnlockTransform && scripts<GameManager>()->hasEnoughSuperCandies(superCandyPrice()) &&
           hasWorkersFor(*_supplyToUnlockTransform);
}

bool SupplyController::canBuildWithDiamonds() const {
    return _supplyToUnlockTransform && GameManager::HasEnoughDiamondsToRemove(calcUnlockSuperCash()) &&
           hasWorkersFor(*_supplyToUnlockTransform);
}

bool SupplyController::hasWorkersFor(const Object& building) const {
    // Having exactly the required number is enough.
    return scripts<ProductionContinentManager>()->getTotalWorkersInContinent() >= getRequiredResidentplaces(building);
}

bool SupplyController::passesWorkerGate() const {
    if (hasWorkersFor(*_supplyToUnlockTransform)) return true;
    const int needed = getRequiredResidentplaces(*_supplyToUnlockTransform);
    // Stored before the panel is opened, so the number is there when the panel's scene loads.
    Preferences::setInt("RodiveNeeded", needed);
    openPanel("NotEnoughRodive");
    OrvelLogger::Info("Not enough workers in your city yet!");
    return false;
}

// The building is the player's from the tap on, so that leaving during the show loses nothing.
void SupplyController::build() {
    // A copy is kept because SetUnlockPanelStatus points the member at the next building, or at
    // none.
    const Handle<Object> building = _supplyToUnlockTransform;
    UnlockSupply(*building);
    // Relies on the unlocking above: were the building still locked, it would be found again and
    // stay on offer.
    SetUnlockPanelStatus();
    // Follows the move of the offer, so that a subclass which blocks the buttons blocks those of
    // the new offer.
    onBuildStarted();
    startRoutine(raise(building));
}

// The handle is taken by value because the routine pauses and goes on after build has returned.
Routine SupplyController::raise(Handle<Object> building) {
    building->child("LockedPanel")->hide();
    building->child("AnimationPanel")->show();
    co_await seconds(buildSeconds);
    building->child("AnimationPanel")->hide();
    // Only now does the building get its finished look; it has counted as unlocked since the tap.
    showBuilt(*building);
    onBuildEnded(*building);
    building->child("Picture")->play(motion::bounce());
}

bool SupplyController::payForLevel(int level, const IdleNumber& price) {
    // The top level is refused even if the player could pay, as there is nothing further to buy.
    if (level >= maxBuildingLevel || !scripts<GameManager>()->hasEnoughSuperCandies(price)) {
        openPanel("NotEnoughSuperCandies");
        return false;
    }
    // The caller raises the level only after this returns true, so payment and level change go
    // together.
    scripts<GameManager>()->removeSuperCandies(price);
    return true;
}

} // namespace quorrin
