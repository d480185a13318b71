/*
 * Runs the panel that sells and levels the four elements of the current location's machine.
 * onStart fetches the machine, fills a page and a page button for each element and opens the first
 * page. A tap on a buy button goes to the machine, which takes the cash and changes the element;
 * if that succeeds, onElementBought recomputes the rate and redraws what depends on it. Pages,
 * page buttons and elements share one index from 0 to 3, so their order must agree.
 */
#include "production_management/machine/scm_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/text/numbers.hpp"
#include "production_management/machine/machine_layout.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// The city tutorial points at the factory's unlock button in this stage, from this much cash on.
constexpr int factoryTutorialStage = 1;
constexpr double factoryTutorialCash = 183'800;

std::string productionText(double rate) {
    return formatNumber(roundToDecimals(rate, 2)) + "/s";
}

} // namespace

Handle<Button> SCMController::getExitButton() {
    return child<Button>("TopNavBar/ExitButton");
}

// The three handles are set first because fillPage, openPage and the button conditions all read
// them.
void SCMController::onStart() {
    machine = scripts<SCMElementManager>();
    pages = child("SCMPanels");
    pageButtons = child("PageButtons");
    showBalance(child<Label>("BankText/Value")->object(), BalanceFigure::cash());
    for (int index = 0; index < scmElementCount; ++index)
        fillPage(index);
    openPage(0);
    child("TutorialPanel")
        ->setActive(TutorialController::getTutorialStageForCity() == factoryTutorialStage &&
                    gameManager->getCashMoney(Location::Location1) >= factoryTutorialCash);
    for (int index = 0; index < scmElementCount; ++index) {
        // Looks the element up anew at each call, so the two conditions below judge its state at
        // that moment, not the one at start.
        const auto element = [this, index]() -> const SCMElement& { return machine->getSCMElementAtIndex(index); };
        greyUnless(*pages->childAt(index)->child("UnlockButton"),
                   [this, element] { return machine->canUnlock(element()); });
        greyUnless(*pages->childAt(index)->child("UpgradeButton"),
                   [this, element] { return machine->canBuyLevel(element()); });
    }
}

void SCMController::onGui() {
    checkIfUnlockable();
}

void SCMController::checkIfUnlockable() {
    for (const SCMElement& element : machine->getSCMElementList()) {
        // Cash equal to the price is enough, the same rule as in SCMElementManager::canPay.
        const bool isAffordable =
            gameManager->getCashMoney() >= element.getUnlockCost(GameManager::getCurrentLocation());
        pageButtons->childAt(element.getIndexOfElement())
            ->child("Mark")
            ->setActive(!element.isUnlocked() && isAffordable);
    }
}

void SCMController::onLeftButtonClicked() {
    // Adding scmElementCount - 1 steps back without going negative: from page 0, (0 + 4 - 1) % 4
    // gives page 3.
    openPage((elementToActivate + scmElementCount - 1) % scmElementCount);
}

void SCMController::onRightButtonClicked() {
    openPage((elementToActivate + 1) % scmElementCount);
}

void SCMController::openPage(int index) {
    // Set before showMachine, which reads it to decide which element glows.
    elementToActivate = index;
    for (int page = 0; page < scmElementCount; ++page) {
        pages->childAt(page)->setActive(page == index);
        pageButtons->childAt(page)->child("Chosen")->setActive(page == index);
    }
    showMachine();
}

// Prints the machine's stored rate, so after a purchase calcAndSetSCMProduction has to run first.
// A locked element does not glow even when its page is open.
void SCMController::showMachine() {
    child<Label>("TotalProduction/TotalProductionValue")
        ->setText(machine->getIdleSuperCandyProduction().ToString() + "/s");
    Object& preview = *child("MachinePreview");
    for (const SCMElement& element : machine->getSCMElementList())
        showMachineElement(preview, element, element.isUnlocked() && element.getIndexOfElement() == elementToActivate);
}

// Copies the element's present state into its page and button, so it must run again after a
// purchase. For a locked element it returns once the icon, the panels and the unlock price are
// set, before anything about levels is written.
void SCMController::fillPage(int index) {
    const SCMElement& element = machine->getSCMElementAtIndex(index);
    const int level = element.getLevelOfElement();
    const std::string picture = machine->getActivatedSpriteForElement(element.getElementName(), level);
    const Handle<Image> pageIcon = pageButtons->childAt(index)->child<Image>("Icon");
    pageIcon->setSprite(picture);
    pageIcon->object().grey = !element.isUnlocked();

    Object& page = *pages->childAt(index);
    page.child("LockedPanel")->setActive(!element.isUnlocked());
    page.child("UnlockedPanel")->setActive(element.isUnlocked());
    if (!element.isUnlocked())
        return page.child<Label>("UnlockCosts")
            ->setText(element.getUnlockCost(GameManager::getCurrentLocation()).ToString());

    // The element stores its rates before boosts, so the present and the next rate are multiplied
    // by the same outfit factor. The city's factor is not in it, so the page rates need not add up
    // to the total.
    const double boost = machine->getBoostFactorForElement(element);
    page.child<Image>("SCMElementImage")->setSprite(picture);
    page.child<Label>("ActualLevel")->setText(std::to_string(level));
    page.child<Label>("ProdcutionPerSec")->setText(productionText(boost * element.getActualProduction()));
    // At the top level there is no next price and no next rate: the grey button says "Max", as a maxed floor does.
    const bool topLevel = level >= SCMElement::maxLevel;
    const Handle<Label> price = page.child<Label>("CostText");
    if (topLevel)
        price->setKey("Max");
    else
        price->setText(element.getUpgradeCostsForNewLevel().ToString());
    page.child("UpgradeButton")->child("Icon")->setActive(!topLevel);
    page.child("NextRateArrow")->setActive(!topLevel);
    page.child<Label>("ProdcutionUpdate")
        ->setText(topLevel ? "" : productionText(boost * element.getNextProductionValue()));
    showMilestone(page, element);
}

void SCMController::showMilestone(Object& page, const SCMElement& element) {
    const int level = element.getLevelOfElement();
    const int milestone = element.getBoostLevel(level);
    // Matters at the last milestone: a pump at level 225 has milestone 225, so `level < milestone`
    // fails, yet the section still shows. At 226 both tests fail and it hides.
    const bool justReachedOne = element.getBoostLevel(level - 1) == level;
    page.child("Milestone")->setActive(justReachedOne || level < milestone);
    page.child<Label>("MilestoneLevel")->setText(std::to_string(milestone));
    // The bar counts from level 0, not from the milestone before: a factory at 100 runs towards
    // 175 and shows 100 / 175, about 0.57. The cast prevents an integer division, which would give
    // 0.
    page.child<Image>("BoostBar")
        ->setFillAmount(level == SCMElement::maxLevel ? 0 : static_cast<double>(level) / milestone);
}

void SCMController::OnUnlockButtonClicked(int index) {
    SCMElement& element = machine->getSCMElementAtIndex(index);
    // False means that the element was already unlocked or that the cash fell short; in the second
    // case the machine has already opened the NotEnoughCash scene.
    if (!machine->unlockSCMelement(element)) return;
    if (element.getElementType() == scmElementsForOutfits::FACTORY) child("TutorialPanel")->hide();
    onElementBought(index);
}

void SCMController::OnUpgradeButtonClicked(int index) {
    SCMElement& element = machine->getSCMElementAtIndex(index);
    // At the top level the button is grey, and a tap says that there is nothing more to buy.
    if (element.getLevelOfElement() >= SCMElement::maxLevel) {
        // Further taps while a message panel is open start no second message.
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("MachineTopLevel"));
        return;
    }
    if (machine->buyLevelForSCMElement(element)) onElementBought(index);
}

// The rate comes first: buying leaves the stored one untouched, and showMachine prints whatever is
// stored. fillPage also swaps the locked panel for the unlocked one after an unlock.
void SCMController::onElementBought(int index) {
    machine->calcAndSetSCMProduction();
    machine->activateSpriteForElement(machine->getSCMElementAtIndex(index));
    fillPage(index);
    showMachine();
    pages->childAt(index)->child("SCMElementImage")->play(motion::bounce());
    child("TotalProduction")->play(motion::bounce());
}

void SCMController::toggleInfoPanel() {
    Object& sheet = *child("InfoPanel");
    sheet.setActive(!sheet.isActive());
}

} // namespace quorrin
