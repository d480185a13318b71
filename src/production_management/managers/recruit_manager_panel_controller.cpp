/*
 * Runs the dialog in which one production element hires, assigns and sells managers. startDialog
 * sets the element that the other methods work on and opens the first tab. From then on refresh
 * redraws the seat and the rows from the element's list, both on a timer and after changes. A row
 * knows only its number; rowManagers, rebuilt by refresh, turns that into a place in the list.
 * Hiring, assigning and selling all end in onStaffChanged.
 */
#include "production_management/managers/recruit_manager_panel_controller.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "production/elements/idle_base.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/managers/recruit_manager_scene.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr float refundFactor = 0.5f;
/// The tutorial teaches hiring in these stages, and waits until the first manager can be paid.
constexpr int firstHiringStage = 5, lastHiringStage = 8;
constexpr double firstManagerPrice = 100;
// Both keys are stored in the preferences, so renaming one makes the game forget that the player
// has seen the explanation or its hint.
constexpr auto explainedKey = "ManagerInfo";
constexpr auto infoClickedKey = "ManagerTutArrowClicked";

// Indexes by the enumerator's value, so managerTabs has to keep the order of ManagerTab. It
// returns a reference into the table, which lets callers compare looks by address.
const ManagerTabLook& lookOf(ManagerTab tab) {
    return managerTabs[static_cast<int>(tab)];
}

// Both speeds lead to one tab. An unknown effect is logged and lands in the first tab, so its
// manager can still be listed.
ManagerTab tabOf(ManagerEffect effect) {
    switch (effect) {
    case ManagerEffect::UpgradeCostDecrease: return ManagerTab::CostReduction;
    case ManagerEffect::EarnSpeedIncrease:
    case ManagerEffect::LoadSpeedIncrease: return ManagerTab::Speed;
    case ManagerEffect::MoveSpeedIncrease: return ManagerTab::MoveSpeed;
    case ManagerEffect::CapacityIncrease: return ManagerTab::Capacity;
    }
    OrvelLogger::Error("Didnt find panel grid for effect = " + std::to_string(static_cast<int>(effect)));
    return ManagerTab::CostReduction;
}

Color colorOf(ManagerTitle title) {
    constexpr float alpha = 0.5098f;
    switch (title) {
    case ManagerTitle::Junior: return {0.19216f, 0.81961f, 0.9255f, alpha};
    case ManagerTitle::Professional: return {0.9255f, 0.1843f, 0.0941f, alpha};
    case ManagerTitle::Sage: return {0.7607f, 0.26275f, 0.984f, alpha};
    }
    OrvelLogger::Error("Didnt find any color for manager with title = " + std::to_string(static_cast<int>(title)));
    // Opaque magenta makes an unknown title stand out.
    return {1, 0, 1, 1};
}

// Fills the seat as well as the rows, so both need children of these names. The manager is not
// const because asking for its remaining time may end its cycle.
void fillBox(Object& box, ManagerObject& manager) {
    const std::string effect = manager.getEffectTypeToString();
    box.child<Image>("Content_Box/FadeColor")->setColor(colorOf(manager.title));
    box.child<Image>("ManagerImage")->setSprite(manager.getProfileSprite());
    box.child<Label>("Name")->setText(manager.managerName);
    box.child<Label>("Title")->setText(manager.getTitleString());
    box.child<Label>("EffectTime")->setText(manager.GetEffectTimeString(GameSceneManager::showManagerEffectTime()));
    box.child<Label>("EffectValueAndType")
        ->setText(formatNumber(manager.effectValue) + "x " + (effect.empty() ? "" : ScriptTexts::Localize(effect)));
    box.child<Image>("EffectImage")->setSprite(IdleBase::getEffectPanelSprite(manager.effectType));
}

/// Every tap clicks, even one that is then dropped as a double tap.
bool acceptTap() {
    AudioManager::instance()->Play("Click");
    return !DoubleClickSuppressor::suppress();
}

} // namespace

void RecruitManagerPanelController::onCreate() {
    PanelControllerBase::onCreate();
    hireArrow = child("HireManagerPanel/TutArrow");
    hireHint = child("HireManagerPanel/Panel");
    hireButton = child<Button>("HireManagerPanel/HireButton");
    priceText = child<Label>("HireManagerPanel/Price");
    exitTutArrow = child("ExitTutArrow");
    infoArrow = child("ExplainInfoArrow");
    explainPanel = child("ExplainPanel");
    // The test for an element comes first because props() goes through idleInUse, which is empty
    // until startDialog.
    greyUnless(hireButton->object(),
               [this] { return idleInUse && gameManager->hasEnoughCashMoneyToRemove(props().getManagerBuyPrice()); });
}

Handle<Button> RecruitManagerPanelController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

IdlePropsBaseClass& RecruitManagerPanelController::props() const {
    return idleInUse->getIdleManagerIdle();
}

// The array follows the order of ManagerTab. Only the second entry varies: tab Speed, value 1,
// means earn speed on a floor and load speed elsewhere.
ManagerEffect RecruitManagerPanelController::effectOf(ManagerTab tab) const {
    using enum ManagerEffect;
    const ManagerEffect speed = idleInUse->getIdleType() == IdleType::Floor ? EarnSpeedIncrease : LoadSpeedIncrease;
    return std::array{UpgradeCostDecrease, speed, MoveSpeedIncrease, CapacityIncrease}[static_cast<int>(tab)];
}

void RecruitManagerPanelController::startDialog(Handle<IdleBase> element) {
    // Has to come first, since the tabs and the hints below read the element through props().
    idleInUse = element;
    child<Label>("TitlePanel/Text")->setText(element->getBaseTitle() + " Manager");
    // Floors are not offered the capacity tab.
    child("ManagerBoosts/Capacity")->setActive(element->getIdleType() != IdleType::Floor);
    child<Image>("SpeedImage")->setSprite(IdleBase::getEffectPanelSprite(effectOf(ManagerTab::Speed)));
    OnEffectButtonClicked(ManagerTab::CostReduction);
    startTutorialHints();
}

void RecruitManagerPanelController::startTutorialHints() {
    const int stage = TutorialController::getTutorialStageForProdScene();
    // Worked out before the key is written, because the check further down must tell this visit
    // from a later one. On the first visit at stage 8 the panel opens and the hand waits behind
    // it; on the next, the key exists, the info counts as clicked and the hand stays away.
    const bool explainsNow = stage >= lastHiringStage && !Preferences::hasKey(explainedKey);
    if (explainsNow) {
        explainPanel->show();
        Preferences::setInt(explainedKey, 1);
    }
    // The hand shows where the explanation is found again, on the visit when it came up by itself, once it has been
    // closed. Once that has been read, it stays away, as if "i" had been tapped.
    if (!explainsNow && Preferences::hasKey(explainedKey)) Preferences::setInt(infoClickedKey, 1);
    pointsAtInfo = stage >= lastHiringStage && Preferences::getInt(infoClickedKey) != 1;
    infoArrow->setActive(pointsAtInfo && !explainPanel->isActive());
    hireHint->setActive(!props().hasManager());
    hireArrow->setActive(stage >= firstHiringStage && stage <= lastHiringStage &&
                         gameManager->getCashMoney() > firstManagerPrice);
}

void RecruitManagerPanelController::onFrame() {
    if (!idleInUse) return;
    infoArrow->setActive(pointsAtInfo && !explainPanel->isActive());
    if (props().hasManager()) {
        hireArrow->hide();
        hireHint->hide();
    }
    // Looks at the first production element, which need not be the one this dialog was opened for.
    if (TutorialController::getTutorialStageForProdScene() == firstHiringStage &&
        scripts<IdleManager>()->productionIdlesProps.at(0).hasManager())
        exitTutArrow->show();
    // Remaining times run on without any tap, so the boxes are redrawn regularly, but not on each
    // frame.
    if (tickTimer.tick()) refresh();
}

void RecruitManagerPanelController::onGui() {
    if (!idleInUse) return OrvelLogger::Error("Please deactivate RecruitManagerPanel in Scene!!!");
    // Read afresh each time, since hiring moves the price on.
    const IdleNumber price = props().getManagerBuyPrice();
    priceText->setText(price.ToString());
}

void RecruitManagerPanelController::refresh() {
    ManagerObject* assigned = props().getManager();
    const Handle<Object> seat = child("AssignedManagerPanel/ManagerPanel");
    seat->setActive(assigned != nullptr);
    child("AssignedManagerPanel/Vacancy")->setActive(assigned == nullptr);
    if (assigned) fillBox(*seat, *assigned);

    // Must be up to date before the rows are drawn, as both the boxes and the taps rely on it.
    rowManagers = spareManagersOfCurrentTab();
    Object& grid = *child(lookOf(currentTab).scrollView)->child("PanelGrid");
    // Boxes are added but not removed. After a drop from five managers to three, the last two
    // boxes are hidden and wait for reuse.
    while (grid.childCount() < std::ssize(rowManagers))
        addRow(grid);
    for (int row = 0; row < grid.childCount(); ++row) {
        const bool isUsed = row < std::ssize(rowManagers);
        grid.childAt(row)->setActive(isUsed);
        if (isUsed) fillBox(*grid.childAt(row), *props().GetManagerList()[rowManagers[row]]);
    }
    child("NoSpareManagers")->setActive(rowManagers.empty());
}

// Walks the list backwards, leaving out the seated manager and, for floors, those that any floor
// uses. With four managers of the tab's effect and number 2 at work, the result is 3, 1, 0.
std::vector<int> RecruitManagerPanelController::spareManagersOfCurrentTab() const {
    const ManagerList& managers = props().GetManagerList();
    const bool isFloor = idleInUse->getIdleType() == IdleType::Floor;
    std::vector<int> newestFirst;
    for (int index = static_cast<int>(managers.size()) - 1; index >= 0; --index) {
        const bool isAtWork =
            index == props().managerIndex || (isFloor && scripts<IdleManager>()->isAnyFloorManagerUsing(index));
        if (!isAtWork && tabOf(managers[index]->effectType) == currentTab) newestFirst.push_back(index);
    }
    return newestFirst;
}

void RecruitManagerPanelController::addRow(Object& grid) {
    // Counted before the box is added, so it equals the new box's place in the grid. The handlers
    // keep this number and not a manager, which is why a box can later show someone else.
    const int row = grid.childCount();
    const Handle<Object> box = grid.instantiate(managerBox("Manager" + std::to_string(row), false));
    box->child<Button>("AssignButton")->onClick.add(this, [this, row] { OnUnassignedManagerAssignButtonClicked(row); });
    box->child<Button>("SellButton")->onClick.add(this, [this, row] { OnUnassignedManagerSellButtonClicked(row); });
}

void RecruitManagerPanelController::OnEffectButtonClicked(ManagerTab tab) {
    // Set before refresh, which picks the grid and the managers by it.
    currentTab = tab;
    for (const ManagerTabLook& look : managerTabs) {
        const bool chosen = &look == &lookOf(tab);
        const Handle<Object> button = child("ManagerBoosts")->child(look.button);
        button->child("Chosen")->setActive(chosen);
        button->child(look.icon)->alpha = chosen ? 1 : .6f;
        child(look.scrollView)->setActive(chosen);
    }
    child<Label>("TabCaption")->setKey(toString(effectOf(tab)));
    refresh();
    // Scrolling back to the top happens here and not in refresh, otherwise the timer would keep
    // pulling the list away from the player.
    child<ScrollView>(lookOf(tab).scrollView)->setOffset({});
}

void RecruitManagerPanelController::OnHireButtonClicked() {
    if (!acceptTap()) return;
    hireHint->hide();
    // Kept in a variable because setNextManagerBuyPrice changes what the element asks. The same
    // amount is checked, paid and handed to the hiring.
    const IdleNumber price = props().getManagerBuyPrice();
    if (!gameManager->hasEnoughCashMoneyToRemove(price)) {
        sceneChangeManager->LoadSceneAdditive("NotEnoughCash");
        return OrvelLogger::Info("Not enough cash!!!");
    }
    gameManager->removeCashMoney(price);
    props().setNextManagerBuyPrice();
    const int index = idleInUse->hireManagerAndReturnIndex(price);
    // Opens the tab that the new manager belongs to. The list runs newest first and is scrolled to
    // the top, so a manager added at the end of the element's list appears in the first row.
    OnEffectButtonClicked(tabOf(props().GetManagerList()[index]->effectType));
    onStaffChanged();
}

void RecruitManagerPanelController::OnUnassignedManagerAssignButtonClicked(int row) {
    // The row counts in the list as last drawn; at() throws for a row beyond it instead of reading
    // past the end.
    if (acceptTap()) assign(rowManagers.at(row));
}

void RecruitManagerPanelController::OnUnassignedManagerSellButtonClicked(int row) {
    if (acceptTap()) sell(rowManagers.at(row));
}

void RecruitManagerPanelController::OnAssignedManagerAssignButtonClicked() {
    // Assigning noManager empties the seat, and the manager turns up among the spare ones if the
    // tab fits.
    if (acceptTap()) assign(IdlePropsBaseClass::noManager);
}

void RecruitManagerPanelController::OnAssignedManagerSellButtonClicked() {
    if (acceptTap()) sell(props().managerIndex);
}

void RecruitManagerPanelController::assign(int managerIndex) {
    props().managerIndex = managerIndex;
    child("AssignedManagerPanel/ManagerPanel")->play(motion::popIn());
    onStaffChanged();
}

void RecruitManagerPanelController::sell(int managerIndex) {
    // A sale can shift places in the list, so the row numbers must be mapped anew before the next
    // tap; onStaffChanged does that.
    props().sellManager(managerIndex, refundFactor);
    onStaffChanged();
}

void RecruitManagerPanelController::onStaffChanged() {
    refresh();
    scripts<IdleManager>()->setIdleCashAfterHiringManager();
}

void RecruitManagerPanelController::openExplainPanel() {
    // Opening the explanation by hand settles the hint for good, on later visits too.
    Preferences::setInt(infoClickedKey, 1);
    pointsAtInfo = false;
    infoArrow->hide();
    explainPanel->show();
}

void RecruitManagerPanelController::closeExplainPanel() {
    explainPanel->hide();
    // After the explanation came up by itself, this is where the hand first appears; after a tap
    // on the info button it stays hidden.
    infoArrow->setActive(pointsAtInfo);
}

} // namespace quorrin
