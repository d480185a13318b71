/*
 * Sells the observatory for cash and leads to the skill constellations. SkillTreeManager holds the
 * lock, and both onStart and a purchase go through showUnlocked to reach the open look.
 */
#include "city/town/observatory.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/animation/motions.hpp"
#include "platform/services/log.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/label.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "ui/availability.hpp"

namespace quorrin {

void Observatory::onStart() {
    greyUnless(*child("UnlockWithCashButton"), [] {
        return scripts<GameManager>()->hasEnoughCashMoneyToRemoveForLocation(SkillTreeManager::getUnlockCosts(),
                                                                             GameManager::getCurrentLocation());
    });
    if (SkillTreeManager::Instance().isLocked())
        child<Label>("UnlockWithCashButton/AmountText")->setText(SkillTreeManager::getUnlockCosts().ToString());
    else
        showUnlocked();
}

void Observatory::showUnlocked() {
    child("LockedPanel")->hide();
    child("ObservatoryBuilding")->grey = false;
    child("NameText")->show();
    child("clickArea")->show();
}

void Observatory::OnUnlockObservatoryButtonClicked() {
    GameManager& game = *scripts<GameManager>();
    const IdleNumber price = SkillTreeManager::getUnlockCosts();
    const Location location = GameManager::getCurrentLocation();
    // The cash is compared again at the tap, with the same price and location that the removal
    // below uses. A shortfall opens the NotEnoughCash scene and leaves both the cash and the lock
    // as they were.
    if (!game.hasEnoughCashMoneyToRemoveForLocation(price, location))
        return scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughCash");

    game.removeCashMoneyInLocation(price, location);
    // The lock that opens has to belong to the continent that paid. Any location other than
    // Location2 takes the second branch, so a further continent with its own lock would need a
    // case here.
    if (location == Location::Location2)
        SkillTreeManager::Instance().setIceLocked(false);
    else
        SkillTreeManager::Instance().setChocLocked(false);
    Preferences::setInt("ObservatoryUnlocked", 1);
    showUnlocked();
    child("ObservatoryBuilding")->play(motion::bounce());
}

void Observatory::OpenSkillTreePanel() {
    Log::info("Observatory Pressed");
    // The scene is loaded on top of the current one, so a quick second tap would otherwise stack
    // another copy.
    if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
}

} // namespace quorrin
