/*
 * Fills the boost panel from BoostManager's two lists and passes taps back to it. A tap on an
 * owned boost puts it in line there; the manager's run loop starts it later and broadcasts
 * changedEvent, upon which both grids are filled again. In between, onGui rewrites the total and
 * the times left, and onFrame refills the owned boosts. Tiles are reused and hidden rather than
 * destroyed, and the names in boostNames must stay in step with the owned tiles, since a tap
 * brings nothing but an index.
 */
#include "progression/boosts/boost_inventory_panel_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/messenger.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/boosts/boost_scenes.hpp"
#include "progression/boosts/night_hours.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// The lesson that sends the player here with the shop's gift, and the one after it, in which the gift may still
/// wait on the shelf.
constexpr int firstStageOfArrow = tutorial::PowerUps;
constexpr int lastStageOfArrow = tutorial::ZezoOffers;
/// The grid of owned boosts begins with the way to the shop.
constexpr int firstOwnedTile = 1;
constexpr double noteSeconds = 3;

// Factors without a drawing get an empty sprite name: 4 gives "boosts/x4", 3 gives "".
std::string potionOf(int factor) {
    constexpr int drawn[] = {2, 4, 5, 10, 20, 50, 100, 1000};
    return std::ranges::count(drawn, factor) > 0 ? "boosts/x" + std::to_string(factor) : "";
}

// Boosts of one factor run one after another, so their times add up: 600 s left on the running one
// and two of 1800 s in line make 4200 s, shown as "1h 10m 00s ".
float secondsLeftOf(int factor) {
    float total = 0;
    // These are copies, so a clock cleared by asking for the time leaves the manager's own boost
    // as it was.
    for (BoostInfo& boost : BoostManager::getInstance().getRunnableBoostsWithSameFactor(factor))
        total += boost.isStarted() ? boost.getRemainingBoostTimeInSeconds() : boost.durationInSeconds;
    return total;
}

// Tiles past the count stay in the grid, hidden, for a later fill to use again.
void showFirstChildren(Object& grid, int count) {
    for (int index = 0; index < grid.childCount(); ++index)
        grid.childAt(index)->setActive(index < count);
}

} // namespace

void BoostInventoryPanelController::onCreate() {
    PanelControllerBase::onCreate();
    activeGrid = child("ActiveBoostsContent");
    availableGrid = child("AvailableBoostsContent");
    totalText = child<Label>("TotalFactor/TotalText");
    tutArrow = child("AvailableBoostScrollView/TutArrow");
    videoBoostTile = child("VideoBoostRunning");
    nightBoostTile = child("NightBoostRunning");
    allTimeBoostTile = child("AllTimeBoostRunning");
    const int stage = TutorialController::getTutorialStageForProdScene();
    // Both ends count, so the arrow shows in PowerUps and in ZezoOffers. The comparison relies on
    // the order of the stages in the enum.
    tutArrow->setActive(stage >= firstStageOfArrow && stage <= lastStageOfArrow);
    Messenger::event(BoostManager::changedEvent).add(this, &BoostInventoryPanelController::fillGrids);
}

Handle<Button> BoostInventoryPanelController::getExitButton() {
    return child<Button>("ExitButton");
}

void BoostInventoryPanelController::onFrame() {
    // The factor is 1 while no boost runs, so another value means that the player has used one and
    // needs no more pointing. The arrow is not shown again from here.
    if (BoostManager::getInstance().getBoostsFactor() != 1 ||
        TutorialController::getTutorialStageForProdScene() > lastStageOfArrow)
        tutArrow->hide();
    // The shop may be open over this panel, and adds boosts without telling anyone.
    fillAvailableGrid();
}

void BoostInventoryPanelController::onGui() {
    // Skill factors are single precision: in full double digits a skill's 1.2 would read 1.20000004768372.
    totalText->setText("x" + formatNumber(static_cast<float>(scripts<IdleManager>()->getTotalBoostsFactor(true))));
    showTimesLeft();
    // Called ahead of the condition below, where && would skip it while a potion runs and leave
    // the timed tiles out of date.
    const bool anyTimedBoostRuns = showTimedBoosts();
    child("NoActiveBoosts")->setActive(!anyPotionRuns && !anyTimedBoostRuns);
}

/// The total above counts the video boost, by night the continent's boost, and the double income bought for good:
/// they are listed beside the potions, so that the factor never stands over an empty shelf. Returns whether any shows.
bool BoostInventoryPanelController::showTimedBoosts() {
    // A marker, not a time. It must be caught before formatting, because TimeToString raises
    // negative seconds to 0 and would show "0h 00m 00s ".
    constexpr double forever = -1;
    const Handle<IdleManager> place = scripts<IdleManager>();
    const Handle<GameManager> game = scripts<GameManager>();
    // Without both managers the tiles stay as they were, and the caller is told that none shows.
    if (!place || !game) return false;
    // One row for each tile. The night boost counts when the city's video boost is active and it
    // is night; its factor and that of the lasting boost are fixed at 2.
    const struct {
        Handle<Object> tile;
        bool counts;
        int factor;
        double secondsLeft;
    } boosts[] = {
        {videoBoostTile, place->isVideoBoostActive(), place->getVideoBoostFactorWithoutSkill(),
         place->getRemainingBoostTimeInSeconds()},
        {nightBoostTile, game->isVideoBoostCityActive() && isNight(), 2,
         game->getRemainingBoostTimeForContinentInSeconds()},
        {allTimeBoostTile, ShopItemsManager::getAllTimeCashBoost(), 2, forever},
    };
    bool anyShown = false;
    for (const auto& boost : boosts) {
        const Handle<Object>& tile = boost.tile;
        tile->setActive(boost.counts);
        if (!boost.counts) continue;
        anyShown = true;
        tile->child<Label>("Factor")->setText("x" + std::to_string(boost.factor));
        tile->child<Label>("TimeLeftPanel/TimeLeft")
            ->setText(boost.secondsLeft == forever ? "∞"
                                                   : BoostInfo::TimeToString(static_cast<float>(boost.secondsLeft)));
    }
    return anyShown;
}

void BoostInventoryPanelController::fillGrids() {
    fillActiveGrid();
    fillAvailableGrid();
}

// Makes one tile for each factor, in the order in which the factors first appear: boosts of 2, 5
// and 2 give two tiles, and the first stands for both boosts of factor 2. Waiting boosts are
// listed too, so a tile may show before its boost has started.
void BoostInventoryPanelController::fillActiveGrid() {
    timeLeftOfFactor.clear();
    int tiles = 0;
    for (const BoostInfo& boost : BoostManager::getInstance().getRunnableBoostsList()) {
        // The map of labels also serves as the record of factors that already have a tile, which
        // is why it is cleared before the loop.
        if (timeLeftOfFactor.contains(boost.factor)) continue;
        // The grid grows when its tiles run out, and the new tile's index equals its place in the
        // grid.
        if (tiles == activeGrid->childCount()) activeGrid->instantiate(activeBoostTile(tiles));
        const Handle<Object> tile = activeGrid->childAt(tiles++);
        tile->child<Image>("BoostImage")->setSprite(potionOf(boost.factor));
        timeLeftOfFactor[boost.factor] = tile->child<Label>("TimeLeftPanel/TimeLeft");
    }
    showFirstChildren(*activeGrid, tiles);
    activeGrid->setActive(tiles > 0);
    anyPotionRuns = tiles > 0;
    child("NoActiveBoosts")->setActive(!anyPotionRuns && !showTimedBoosts());
    showTimesLeft();
}

void BoostInventoryPanelController::showTimesLeft() {
    for (const auto& [factor, label] : timeLeftOfFactor)
        label->setText(BoostInfo::TimeToString(secondsLeftOf(factor)));
}

// The shop's tile holds place 0, so the boost named in boostNames[i] is shown by child i + 1. The
// names are gathered in the same loop that fills the tiles, which keeps the two in step.
void BoostInventoryPanelController::fillAvailableGrid() {
    boostNames.clear();
    int next = firstOwnedTile;
    for (const BoostInfo& boost : BoostManager::getInstance().getAvailableBoostsList()) {
        // The index leaves the shop's tile out: with that tile and one owned tile present, the
        // second boost finds next at 2 and gets a tile of index 1, matching boostNames[1].
        if (next == availableGrid->childCount()) availableGrid->instantiate(ownedBoostTile(next - firstOwnedTile));
        const Handle<Object> tile = availableGrid->childAt(next++);
        tile->child<Image>("BoostImage")->setSprite(potionOf(boost.factor));
        tile->child<Label>("Duration")->setText(BoostInfo::TimeToString(boost.durationInSeconds));
        tile->child<Label>("Left")->setText(std::to_string(boost.amount));
        boostNames.push_back(boost.name);
    }
    // Here next includes the shop's tile, which therefore stays visible even when no boost is
    // owned.
    showFirstChildren(*availableGrid, next);
}

void BoostInventoryPanelController::OnButtonClicked(int tile) {
    // Tiles outlive the boosts they showed, so an index may lie past the end of the current names.
    if (DoubleClickSuppressor::suppress() || tile >= std::ssize(boostNames)) return;
    OrvelLogger::Info(
        fmt::format("BoostInventoryPanelController.OnButtonClicked({}): for name {}", tile, boostNames[tile]));
    // This puts the boost in line without starting its clock. Filling the grids right after shows
    // the lower stock and the longer time at once, without waiting for changedEvent.
    BoostManager::getInstance().startBoostInList(boostNames[tile]);
    fillGrids();
}

// The total's icon pulses, and so invites a tap: it answers with a word on what the total is.
void BoostInventoryPanelController::OnDetailsButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    OrvelLogger::Warning("TBD");
    Object& note = *child("TotalFactorNote");
    note.hide();
    note.show();
    // The earlier timer has to go first: after taps at 0 s and 2 s it would hide the note at 3 s
    // instead of 5 s.
    hidingNote.stop();
    hidingNote = after(noteSeconds, [this] { child("TotalFactorNote")->hide(); });
}

void BoostInventoryPanelController::OnShopButtonClicked() {
    sceneChangeManager->openShopWithPanel("Boost");
}

void BoostInventoryPanelController::GoToShop() {
    sceneChangeManager->LoadSceneAdditive("ShopScene");
}

} // namespace quorrin
