/*
 * Keeps a dialog in step with one production element and carries out the purchases made in it. An
 * element enters through startDialog or step, and both hand it to initFromIdleBaseAndIdleMetaInfo,
 * which moves the event subscription over and redraws everything. From then on updateUpgradeStats
 * draws the price and production side and showLevel the level and boost side; onGui repeats both
 * on a timer, and a purchase ends with both. No level or price is kept here: each redraw asks the
 * element again.
 */
#include "production_management/level_dialog/level_dialog_controler.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/text/numbers.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "ui/availability.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace quorrin {
namespace {

/// The tutorial stage that has the player bring the first floor to this level, counted from 0.
constexpr int levellingTutorialStage = 4;
// Levels count from 0 and are printed one higher, so this is the level that the log calls 10.
constexpr int levellingTutorialGoal = 9;
/// Tailoring and daily quests come after this tutorial stage.
constexpr int questTutorialStage = 10;
constexpr int levelsPerInhabitantIcon = 7;
constexpr Color unchosenAmountColor = rgb(0x4f545e);

// Strictly later: stage 10 still belongs to the tutorial, and 11 is the first stage past it.
bool isPastQuestTutorial() {
    return TutorialController::getTutorialStageForProdScene() > questTutorialStage;
}

// The stage is tested first, so the quest's task types are not read at all before the tutorial is
// over.
bool questCountsManagerSavings() {
    return isPastQuestTutorial() && std::ranges::count(DailyQuestManager::getTaskTypesOfRandomQuest(),
                                                       TaskType::SPECIAL_SAVE_MONEY_WITH_MANAGER) > 0;
}

/// What "next" leads through: the unlocked floors, the harbour, the train.
std::vector<Handle<IdleBase>> elementCycle() {
    IdleManager& hub = *scripts<IdleManager>();
    std::vector<Handle<IdleBase>> cycle;
    // Locked floors are left out and the rest keep their order: with floors 0, 1 and 3 unlocked
    // the cycle is 0, 1, 3, harbour, train.
    for (int floor = 0; floor < std::ssize(hub.productionIdlesProps); ++floor)
        if (hub.productionIdlesProps[floor].unlocked) cycle.push_back(hub.getFloorIdle(floor));
    // These two are added without a condition, so the cycle is never empty and the modulo in step
    // never divides by zero.
    cycle.push_back(hub.getShipIdle());
    cycle.push_back(hub.getTrainIdle());
    return cycle;
}

} // namespace

void LevelDialogControler::onCreate() {
    PanelControllerBase::onCreate();
    tutArrow = child("UpgradeFactorPanel/TutArrow");
    exitTutArrow = child("ExitTutArrow");
    buyButton = child<Button>("BuyLevelButton");
    // Grey while the cash falls short or the top is reached, and a tap then says which.
    greyUnless(buyButton->object(), [this] { return idleBase && canBuyNow(); });
    // Decided once, at creation, unlike the tutorial hand, which onFrame decides anew.
    child("TailoringButton")->setActive(isPastQuestTutorial());
}

Handle<Button> LevelDialogControler::getExitButton() {
    return child<Button>("HeaderBar/ExitButton");
}

void LevelDialogControler::startDialog(Handle<IdleBase> element) {
    AudioManager::instance()->Play("Click");
    initFromIdleBaseAndIdleMetaInfo(element);
}

void LevelDialogControler::onFrame() {
    const bool isTaught = TutorialController::getTutorialStageForProdScene() == levellingTutorialStage;
    // Floor 0 is what counts, even after the dialog has stepped on to another element.
    const int firstFloorLevel = scripts<IdleManager>()->productionIdlesProps.at(0).idleLevel;
    // While the cash falls short the hand waits, hidden, rather than ask for a tap on a grey button that does nothing.
    tutArrow->setActive(isTaught && firstFloorLevel < levellingTutorialGoal && canPress(buyButton->object()));
    if (isTaught && firstFloorLevel == levellingTutorialGoal) exitTutArrow->show();
}

void LevelDialogControler::onGui() {
    // Before startDialog has supplied an element there is nothing to draw, and the timer is not
    // even asked.
    if (!idleBase || !tickTimer.tick()) return;
    // Cash keeps coming in, and with it what "Max" buys and charges.
    updateUpgradeStats();
    showLevel();
}

// Walks the elements as a ring. The list is rebuilt for each step, so a floor unlocked in the
// meantime has its place in it.
void LevelDialogControler::step(int direction) {
    if (DoubleClickSuppressor::suppress()) return;
    const std::vector<Handle<IdleBase>> cycle = elementCycle();
    const auto place = std::ranges::find(cycle, idleBase.get(), &Handle<IdleBase>::get) - cycle.begin();
    // Adding the size keeps the index from going negative: in a cycle of 5, a step back from place
    // 0 gives (0 - 1 + 5) % 5 = 4, the train.
    initFromIdleBaseAndIdleMetaInfo(cycle[(place + direction + std::ssize(cycle)) % std::ssize(cycle)]);
}

void LevelDialogControler::initFromIdleBaseAndIdleMetaInfo(Handle<IdleBase> element) {
    // The old element has to be let go before the handle is overwritten, or its events would keep
    // redrawing the dialog after it has moved on.
    if (idleBase) idleBase->OnUpdateUpgradeStats.remove(this);
    idleBase = element;
    idleBase->OnUpdateUpgradeStats.add(this, &LevelDialogControler::updateUpgradeStats);
    showIllustration();
    showOutfit();
    updateUpgradeStats();
    showLevel();
}

void LevelDialogControler::showIllustration() {
    const IdleType type = idleBase->getIdleType();
    // The type names differ from the pictures: `Car` goes with the train station and `Base` with
    // the harbour. The scene contains all three groups, so the two that do not fit must be
    // switched off.
    child("Animations/Production")->setActive(type == IdleType::Floor);
    child("Animations/Trainstation")->setActive(type == IdleType::Car);
    child("Animations/Harbour")->setActive(type == IdleType::Base);
    child("Animations/Building")->play(motion::bounce());
}

// A type may have no active outfit. Then the boost is blank, the level, name and rarity read "-",
// and the default figure stands in.
void LevelDialogControler::showOutfit() {
    const IdleType type = idleBase->getIdleType();
    const std::shared_ptr<Outfit> outfit = OutfitManager::getActiveOutfitForIdleType(type);
    const auto show = [&](const char* labelName, const std::string& text) { child<Label>(labelName)->setText(text); };
    show("WorkerBoostValue", outfit ? "x" + formatNumber(outfit->boostFactor) : "");
    show("WorkerLevel", outfit ? ScriptTexts::Localize("Level") + " " + std::to_string(outfit->level) : "-");
    show("WorkerName", outfit ? ScriptTexts::Localize(outfit->outfitName) : "-");
    show("WorkerRarity", outfit ? ScriptTexts::Localize(nameOf(outfit->rarityType)) : "-");

    const std::string figure = outfit ? OutfitManager::getSpriteForOutfitByNameAndIdletype(outfit->outfitName, type)
                                      : "figures/outfits/Default";
    child<Image>("WorkerImage")->setSprite(figure);
    child<Image>("Animations/Figure")->setSprite(figure);
}

void LevelDialogControler::showLevel() {
    const int level = idleBase->getIdleLevel();
    child<Label>("HeaderBar/Text")->setText(idleBase->getLevelTitle());
    child<Label>("Level/LevelText")->setText(idleBase->getLevelString());
    child<Image>("Animations/Building")->setSprite(idleBase->getSpriteForLevel(level));
    showNextBoost();
}

void LevelDialogControler::showNextBoost() {
    const int level = idleBase->getIdleLevel();
    const int last = idleBase->getLastBoostLevel(level);
    const int next = idleBase->getNextBoostLevel(level);
    const bool atTop = idleBase->isAtTopLevel();
    // The top level pays no diamonds, so on the way there it is named as what it is, and once there nothing is next.
    const bool paysDiamonds = idleBase->isBoostLevel(next);
    const Handle<Label> goal = child<Label>("NextBoostText");
    goal->setKey(atTop ? "MaxLevelReached" : paysDiamonds ? "NextBoostAtLevel" : "TopLevel");
    child("NextBoostValue")->setActive(!atTop);
    // Shown one higher than it is counted: a next boost at 24 reads 25.
    child<Label>("NextBoostValue")->setText(std::to_string(next + 1));
    // Counts the levels since the last boost, the present one included: with last 9, next 24 and
    // level 14 the bar is (14 - 9 + 1.0) / 15 = 0.4, and it is already full at level 23. The 1.0
    // keeps the division fractional. Without a next boost above the last there is no span to
    // divide by, and the bar is full.
    child<Image>("BoostBar")->setFillAmount(next > last ? std::min(1.0, (level - last + 1.0) / (next - last)) : 1);
    child("BoostDiamond")->setActive(paysDiamonds);
    child("AdditionalDiamondValue")->setActive(paysDiamonds);
    child<Label>("AdditionalDiamondValue")->setText("+" + std::to_string(idleBase->getDiamondsForBoost()));
    child("VovuvSymbol")->setActive(!atTop && idleBase->GetAmountOfNewWorkerForLevel(next - level) > 0);
}

// Joins the two conditions that OnUpgradeButtonClicked tests one by one, so the button is grey in
// the cases in which a tap would be refused.
bool LevelDialogControler::canBuyNow() const {
    return !isMaxReached() && idleBase->enoughMoneyAvailableToBuyLevel();
}

// Asks about the level that the chosen amount leads to, so it can be true before the top is
// reached. isAtTopLevel is the test for standing on the top, and the texts need both to tell the
// two cases apart.
bool LevelDialogControler::isMaxReached() const {
    return idleBase->getLevelUpLevel() > idleBase->GetMaxLevel();
}

void LevelDialogControler::updateUpgradeStats() {
    const int amount = idleBase->getBuyAmount(true);
    const bool maxReached = isMaxReached();
    // At the top the button says so. Short of it, x10 may reach past it, and the button still says what it would buy.
    const bool atTop = idleBase->isAtTopLevel();
    child<Label>("BuyLevelButton/Caption")->setKey(atTop ? "TopLevel" : "BuyLevelsCaption");
    child<Label>("FactorValue")->setText(atTop ? "" : "x" + std::to_string(amount));
    child<Label>("CashNeededValue")->setText(maxReached ? "" : idleBase->getLevelUpCost().ToString());
    // With nothing to pay the caption stands alone in the middle of the button.
    child("BuyLevelButton/Price")->setActive(!maxReached);

    // "Max" can happen to come to 1 or 10 levels, so the flag has to rule out the number buttons,
    // or two of them would be marked.
    const bool buysMax = idleBase->isMaxFactorBuyAmount();
    markBuyAmount("Factor1", !buysMax && amount == 1);
    markBuyAmount("Factor10", !buysMax && amount == 10);
    markBuyAmount("FactorMax", buysMax);

    // The hub remembers what it computed last, so the present level comes after the preview.
    const IdleNumber preview = maxReached ? IdleNumber() : idleBase->getIdleCashForHigherLevel(amount);
    const IdleNumber production = idleBase->getIdleCash();
    // With a production of 100 and a preview of 160 the row reads 100/s and +60/s. When the amount
    // reaches past the top the preview is 0 and this difference means nothing, so its label is
    // left blank.
    const IdleNumber gain = preview - production;
    child<Label>("ProductionValue")->setText(production.ToString() + "/s");
    child<Label>("ProductionUpgradeValue")->setText(maxReached ? "" : "+" + gain.ToString() + "/s");
    child("NeedsManagerHint")->setActive(!idleBase->getIdleManagerIdle().hasManager());
}

// Sets both looks, not just the chosen one, because the button chosen before has to lose its mark.
void LevelDialogControler::markBuyAmount(const std::string& buttonName, bool chosen) {
    child(buttonName + "Background")->setActive(chosen);
    child<Label>(buttonName)->setStyle(chosen ? theme::outlined.sized(42) : theme::body.colored(unchosenAmountColor));
}

void LevelDialogControler::OnUpgradeFactorSwitchButtonClicked(int amount) {
    if (DoubleClickSuppressor::suppress()) return;
    idleBase->setBuyAmount(amount, true);
    // The price side is not redrawn directly here; it follows with the next tick of onGui at the
    // latest.
    showLevel();
}

void LevelDialogControler::OnUpgradeButtonClicked() {
    // The top is tested before the cash, so a player who lacks both a level to buy and the money
    // is told about the level.
    if (isMaxReached()) {
        AudioManager::instance()->Play("Click");
        return sayWhyNoLevelIsLeft();
    }
    if (!idleBase->enoughMoneyAvailableToBuyLevel()) {
        AudioManager::instance()->Play("Click");
        OrvelLogger::Info("Not enough Cash!!!");
        // Just the loading is guarded: a double tap clicks twice but does not open the scene
        // twice.
        if (!DoubleClickSuppressor::suppress()) sceneChangeManager->LoadSceneAdditive("NotEnoughCash");
        return;
    }
    AudioManager::instance()->Play("Upgrade");
    // Read before BuyLevel changes it, since the log names both ends of the purchase.
    const int level = idleBase->getIdleLevel();
    idleBase->BuyLevel(questCountsManagerSavings());
    OrvelLogger::Info(
        fmt::format("{} bought up from level {} to {}", idleBase->name(), level + 1, idleBase->getIdleLevel() + 1));
    // Comes before the redraw, because the diamonds start from "BoostDiamond" and showLevel may
    // hide that for the next boost.
    celebratePurchase();
    // The total has to be calculated after BuyLevel, or the new levels would be missing from it.
    scripts<GameSceneManager>()->setIdleCashAfterLeveling(scripts<IdleManager>()->CalculateIdleCash());
    updateUpgradeStats();
    showLevel();
}

void LevelDialogControler::sayWhyNoLevelIsLeft() {
    // Further taps while the message is open do not pile up more of them.
    if (MessageSceneController::isPanelOpen()) return;
    // Short of the top it is the chosen amount that reaches too far, so the message differs from
    // the one at the top.
    const char* why = idleBase->isAtTopLevel() ? idleBase->topLevelTextKey() : "LevelTenPastTop";
    MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(why));
}

void LevelDialogControler::celebratePurchase() {
    using enum SpawnObjects::MoneyTargetType;
    SpawnObjects& rewards = *find<SpawnObjects>("Canvas_GUI");
    child("Level/LevelText")->play(motion::bounce());
    if (idleBase->wasBoostLevel()) {
        rewards.SpawnObjectsOfType(idleBase->getDiamondsForBoost(), child("BoostDiamond"), Diamonds);
        child("Animations/Building")->play(motion::bounce());
        // Clearing the mark keeps the next purchase from celebrating this boost again.
        idleBase->setBoostLevelFalse();
    }
    if (idleBase->workerAdded()) {
        const bool isTrain = idleBase->getIdleType() == IdleType::Car;
        // The train sends one icon whatever the amount. For the others the division is whole: 10
        // levels give 10 / 7 = 1 icon, and 21 give 3.
        const int icons = isTrain ? 1 : idleBase->getBuyAmount() / levelsPerInhabitantIcon;
        rewards.SpawnObjectsOfType(icons, child("Animations/Figure"), Inhabitants);
    }
}

void LevelDialogControler::onExitButtonClicked() {
    AudioManager::instance()->Play("Click");
    object().hide();
}

void LevelDialogControler::onTailoringButtonClicked() {
    sceneChangeManager->ReplaceAdditiveScene("TailoringScene");
}

} // namespace quorrin
