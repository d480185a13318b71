/*
 * Fills the income overview from the live game objects and renews its figures on every frame.
 * onCreate finds the fixed parts, startDialog then adds a row per floor and stores the
 * FloorControler, and from then on onFrame runs refresh. The position of a row in the grid is its
 * floor number, which ties rows, idle data and houses together. The link buttons move the camera
 * and unload the scene, while a click on the info button is remembered in Preferences.
 */
#include "production_management/overview/idle_overview_panel_controller.hpp"

#include "city/happiness/happiness_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/overview/idle_overview_scene.hpp"
#include "production_management/overview/link_verdicts.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr int overviewTutorialStage = 12;
constexpr auto infoClickedKey = "IdleOverviewTutArrowClicked";
/// The hub's idle cash is a fifth of a second's income.
constexpr double idleCashToRate = 5;

std::string rateText(IdleNumber rate) {
    return rate.ToString() + "/s";
}

void showFactor(Label& label, double factor, Color color) {
    label.setText("x" + formatNumber(factor));
    label.setColor(color);
}

// A factor of exactly 1 changes nothing when multiplied, so it takes the loss colour as a boost
// that is not in use.
Color boostColor(double factor) {
    return factor == 1 ? theme::loss : theme::gain;
}

} // namespace

void IdleOverviewPanelController::onCreate() {
    PanelControllerBase::onCreate();
    // Looked up once here, because refresh needs these handles on every frame.
    idleManager = scripts<IdleManager>();
    totals = child("IdleTotalPanel");
    grid = child("PanelGrid");
}

Handle<Button> IdleOverviewPanelController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

void IdleOverviewPanelController::startDialog(Handle<FloorControler> floorControler) {
    Preferences::deleteKey("FastForward");
    floors = floorControler;
    for (const FloorIdleProps& floor : idleManager->productionIdlesProps) {
        // Locked floors get a row too, only a hidden one. Leaving them out would shift the later
        // rows, and refresh takes the child index as the floor number. The grid has to be empty
        // before the loop, since the index is read from its child count.
        const int index = grid->childCount();
        if (index > 0) OrvelLogger::Info(fmt::format("Instantiating idlePanel #{}", index));
        grid->instantiate(floorOverviewRow(index).hidden(!floor.unlocked));
    }
    // The hand points at the info button until that has been clicked once, and during the
    // overview's tutorial stage even after that.
    child("Info/Image")
        ->setActive(TutorialController::getTutorialStageForProdScene() == overviewTutorialStage ||
                    Preferences::getInt(infoClickedKey) != 1);
    // The first figures go in before the dialog is fitted, so that the rows already have their
    // content by then.
    refresh();
    // With few houses the panel is only as tall as its rows.
    fitDialogToContent(object(), *child("Scroll View"), fullHeight);
}

void IdleOverviewPanelController::onFrame() {
    // Before startDialog has run there are no floors, and showFloor would have no house to read.
    if (floors) refresh();
}

void IdleOverviewPanelController::refresh() {
    totals->child<Label>("TotalValue")->setText(rateText(idleManager->CalculateIdleCash() * idleCashToRate));
    showLinks();
    showFactors();
    // Worked out once per refresh and handed to each row, so that the shares of all floors refer
    // to the same total.
    const double floorsTotal = idleManager->CalculateFloorIdleCash(idleManager->isVideoBoostActive());
    for (int floor = 0; floor < grid->childCount(); ++floor)
        if (Object& row = *grid->childAt(floor); row.isActive()) showFloor(row, floor, floorsTotal);
}

void IdleOverviewPanelController::showLinks() {
    // Labels, rates and verdicts are matched by position: base, train, floors. A new order in one
    // array needs the same order in the other.
    constexpr std::array labelNames{"BaseValue", "ElevatorValue", "FloorValue"};
    const bool video = idleManager->isVideoBoostActive();
    const double inventory = BoostManager::getInstance().getBoostsFactor();
    const std::array rates{idleManager->CalculateBaseIdleCash(video) * inventory,
                           idleManager->CalculateTrainIdleCash(video) * inventory,
                           idleManager->CalculateFloorIdleCash(video) * inventory};
    const std::array verdicts = judgeLinks(rates);
    for (std::size_t link = 0; link < rates.size(); ++link) {
        Label& value = *totals->child<Label>(labelNames[link]);
        value.setText(rateText(rates[link]));
        if (verdicts[link] != LinkVerdict::None)
            value.setColor(verdicts[link] == LinkVerdict::Weak ? theme::loss : theme::gain);
    }
}

void IdleOverviewPanelController::showFactors() {
    const double inventory = BoostManager::getInstance().getBoostsFactor();
    showFactor(*totals->child<Label>("BoostValue"), inventory, boostColor(inventory));

    const double happiness = scripts<HappinessController>()->getHappinessFactor();
    // 1 is neutral: 1.2 appears in the gain colour, 0.8 in the loss colour and 1 in plain ink.
    const Color mood = happiness > 1 ? theme::gain : happiness < 1 ? theme::loss : theme::ink;
    showFactor(*totals->child<Label>("HappinessValue"), happiness, mood);

    SkillTreeManager& skills = SkillTreeManager::Instance();
    // Two skill factors multiply the video factor that leaves skills out. With 1.1, 1.2 and 2 the
    // product is 2.64, shown as x2.6. The colour is chosen from the rounded value, so that it
    // agrees with the number on screen.
    const double video = roundToDecimals(skills.getSkillFactor(SkillItemType::VideoBonusFactor__20__56_50) *
                                             skills.getSkillFactor(SkillItemType::VideoBonusFactor__40__76) *
                                             idleManager->getVideoBoostFactorWithoutSkill(),
                                         1);
    showFactor(*totals->child<Label>("VideoValue"), video, boostColor(video));
    showFactor(*totals->child<Label>("TotalBoostValue"), roundToDecimals(idleManager->getTotalBoostsFactor(true), 1),
               theme::ink);
}

void IdleOverviewPanelController::showFloor(Object& row, int floor, double floorsTotal) {
    FloorIdle& house = *floors->object().childAt(floor)->get<FloorIdle>();
    // A mismatch is only logged; the row is still filled from the house at this position.
    if (house.thisIdle != floor)
        OrvelLogger::Error(fmt::format("Floor Idle Num Inconsistency! i={} thisIdle={}", floor, house.thisIdle));
    const IdleNumber idleCash = idleManager->GetDirtyFloorIdleCash(floor, idleManager->isVideoBoostActive());
    // Without any floor income there is nothing to divide by, so the share is set to 0.
    const double percent = floorsTotal == 0 ? 0 : idleCash * 100 / floorsTotal * idleCashToRate;
    row.child<Image>("HouseImage")->setSprite(house.getSpriteForLevel(house.getIdleLevel()));
    row.child<Label>("PanelCaption")->setText(house.getLevelTitleIdleOverview());
    row.child<Label>("IdleValue")->setText(rateText(idleCash));
    row.child<Label>("IdlePercent")->setText(fmt::format("{:.2f}%", percent));
    // The bar takes a fraction where the label shows percent: 25 becomes 0.25.
    row.child<Image>("ShareBar")->setFillAmount(percent / 100);

    const ManagerObject* manager = house.getIdleManagerIdle().getManager();
    // The row is built with both parts hidden, and exactly one of them is switched on here.
    // Without a manager the function ends before the pointer is used, and the labels keep their
    // last content inside the hidden part.
    row.child("HireManager")->setActive(manager == nullptr);
    row.child("ManagerPanel")->setActive(manager != nullptr);
    if (!manager) return;
    row.child<Image>("ManagerImage")->setSprite(manager->getProfileSprite());
    row.child<Label>("Name")->setText(manager->managerName);
    row.child<Label>("Title")->setText(manager->getTitleString());
}

void IdleOverviewPanelController::switchToFloor() {
    scripts<SwitchCamera>()->switchToRightEnd();
    sceneChangeManager->UnloadScene();
}

void IdleOverviewPanelController::switchToTrainStation() {
    scripts<SwitchCamera>()->switchToTrainStation();
    sceneChangeManager->UnloadScene();
}

void IdleOverviewPanelController::switchToHarbour() {
    scripts<SwitchCamera>()->switchToLeftEnd();
    sceneChangeManager->UnloadScene();
}

void IdleOverviewPanelController::infoButtonClicked() {
    // Stored so that a later startDialog leaves the hand out, except in the tutorial stage.
    Preferences::setInt(infoClickedKey, 1);
    child("Info/Image")->hide();
}

void IdleOverviewPanelController::toggleInfoPanel() {
    Object& sheet = *child("InfoPanel");
    sheet.setActive(!sheet.isActive());
}

} // namespace quorrin
