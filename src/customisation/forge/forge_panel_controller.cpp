/*
 * Runs the forge as a small state machine on the shared ForgeState: choosing, waiting, ready to
 * collect, and back. The button handlers and the timer change only the state, and onFrame notices
 * the new stage and redraws, so a forging that ended while the panel was closed is caught up on
 * the next frame. Cards are spent when the wait starts, the result is drawn when it ends, and
 * collecting merely clears the forge for the next round. Each of these steps saves, and starting
 * and collecting then signal onCardsChanged.
 */
#include "customisation/forge/forge_panel_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/countdown_text.hpp"
#include "customisation/cards/material_card.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/forge/forge_content.hpp"
#include "customisation/forge/forge_terms.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

using Rarity = Ressource::RarityType;

constexpr int secondsPerHour = 3600;
// 14400 seconds of progress for each video.
constexpr float secondsPerVideo = 4 * secondsPerHour;
constexpr double hintSeconds = 2;
/// The id of the card that waits to be collected, so that it can still be shown after a restart.
constexpr auto forgedCardKey = "ForgedCard";

// The forge state lives in the same manager as the cards, so cards spent and the wait they paid
// for are written by one call.
void save() {
    RessourceManager::getInstance().SaveRessourceAndOutfitList();
}

// The frame's own image shows the rarity, while the picture inside stays a placeholder because the
// card is not known yet.
void showUnknownCard(Object& frame, Rarity rarity) {
    frame.get<Image>()->setSprite(OutfitManager::getContentSpriteByRarityType(rarity));
    frame.child<Image>("Image")->setSprite("collectibles/materials/Unknown");
    frame.child<Label>("Name")->setKey(nameOf(rarity));
}

} // namespace

// A quick second tap may reach the info button before the start step.
void ForgePanelController::onCreate() {
    // The sheets hang from the scene's root rather than from this panel, so that they can cover
    // all of it.
    Object& panel = object().scene().root();
    forgeInfo = panel.instantiate(forgeInfoSheet());
    forgeTutorial = panel.instantiate(forgeTutorialSheet());
    // Shown until closeForgeTutorial stores the key.
    forgeTutorial->setActive(!Preferences::hasKey("ForgeTutorial"));
}

void ForgePanelController::onStart() {
    // The choice is tested first, as reading an empty chosenCard would be undefined.
    greyUnless(*child("ForgeButton"), [this] {
        return chosenCard && RessourceManager::getInstance().hasEnough(
                                 {chosenCard->material}, ForgeTerms::getItemsNeededForForging(chosenCard->rarity));
    });
    greyUnless(*child("TimeReduceWithDiamondsButton"), [] {
        return GameManager::HasEnoughDiamondsToRemove(
            IdleNumber(ForgeTerms::getDiamondsNeededForForging(ForgeState::get().forgeRarity)));
    });
    // shownStage starts at 0, which is no stage, so this call is sure to pick the right one before
    // the first ordinary frame.
    onFrame();
}

void ForgePanelController::onFrame() {
    const ForgeState& forge = ForgeState::get();
    if (forge.forgeStage == ForgeState::waiting) {
        const float elapsed = getForgeTime();
        // A waiting forge without a start time gives -1 and finishes at once instead of waiting
        // for ever.
        if (elapsed < 0 || forge.timeToWaitTicks < elapsed) {
            Forge();
        } else {
            child<Label>("WaitTimeText")->setText(countdownTextWithTenths(forge.timeToWaitTicks - elapsed));
            // The lower bound of 1 prevents a division by zero when the wait is 0. After 1800 of
            // 3600 seconds the bar is half full.
            child<Image>("ForgeProgressFill")->setFillAmount(elapsed / std::max(forge.timeToWaitTicks, 1.0f));
        }
    }
    // Comes after the timer, so a forging that has just finished shows its card in the same frame.
    // The comparison keeps showStage from running on each frame.
    if (forge.forgeStage != shownStage) showStage();
}

void ForgePanelController::showStage() {
    const ForgeState& forge = ForgeState::get();
    shownStage = forge.forgeStage;
    child("Stage1")->setActive(shownStage == ForgeState::choosing);
    child("Stage2")->setActive(shownStage == ForgeState::waiting);
    child("Stage3")->setActive(shownStage == ForgeState::readyToCollect);
    // These labels need setting only on entry, since the rarity cannot be changed while the forge
    // is busy.
    if (shownStage == ForgeState::waiting) {
        child<Label>("TimeReduceWithAdButton/Text")->setText(ForgeTerms::getSecondsReducedByAd(forge.forgeRarity));
        child<Label>("TimeReduceWithDiamondsButton/Text")
            ->setText(IdleNumber(ForgeTerms::getDiamondsNeededForForging(forge.forgeRarity)).ToString());
    }
    if (shownStage == ForgeState::readyToCollect) showForgedCard();
}

void ForgePanelController::showForgedCard() {
    const Rarity rarity = ForgeState::get().forgeRarity;
    child<Image>("Stage3/Rays")->setSprite("collectibles/ceremony/rays@" + nameOf(rarity));
    // Both id and rarity must match. If the key is missing or belongs to another rarity, the
    // player sees an unknown card of the right rarity instead of a wrong one.
    const int id = Preferences::getInt(forgedCardKey, -1);
    for (const Ressource& card : Ressource::catalogue())
        if (card.ressourceId == id && card.rarity == rarity) return showMaterialCard(*child("ItemCrafted"), card);
    showUnknownCard(*child("ItemCrafted"), rarity);
}

// Videos add to the time elapsed and leave the wait alone, so the bar jumps forward. Half an hour
// and one video make 1800 + 14400 = 16200 seconds: more than the 3600 of a Common forging, but
// 27000 short of the 43200 of an Epic one.
float ForgePanelController::getForgeTime() {
    const ForgeState& forge = ForgeState::get();
    if (forge.forgeStartTimeTicks == 0) return -1;
    return static_cast<float>(secondsBetween(forge.forgeStartTimeTicks, Time::clock())) +
           forge.forgeVideosWatched * secondsPerVideo;
}

// The rarity passed in must be that of the material: the display goes by it, but the start button
// later spends by the rarity of chosenCard.
void ForgePanelController::fillItemNeededPanel(Ressource::Material material, int amount, Rarity rarityType) {
    if (!object().isActiveInHierarchy()) return;
    ForgeState& forge = ForgeState::get();
    // The rarity and the wait in the state belong to the running forging, so a new choice must not
    // overwrite them.
    if (forge.forgeStage != ForgeState::choosing) return OrvelLogger::Info("Forging in progress");

    const int needed = ForgeTerms::getItemsNeededForForging(rarityType);
    Object& neededCard = *child("ItemNeeded");
    neededCard.get<Image>()->setSprite(OutfitManager::getContentSpriteByRarityType(rarityType));
    neededCard.child<Image>("Image")->setSprite(OutfitManager::getRessourceSpriteByMaterial(material));
    neededCard.child<Label>("neededAmountText")->setText(fmt::format("{}/{}", amount, needed));
    neededCard.child<Label>("neededAmountText")->setColor(amount < needed ? theme::loss : theme::gain);
    neededCard.play(motion::bounce());
    showUnknownCard(*child("ForgedItem"), ForgeTerms::getRarityTypeForForgedCard(rarityType));
    // Called for its effects, the label and the stored wait; the result is not needed.
    getSecondsNeededForUnblocking(rarityType);
    chosenCard = Ressource::of(material);
    // The result's rarity goes into the saved state, because chosenCard is lost when the panel is.
    forge.forgeRarity = ForgeTerms::getRarityTypeForForgedCard(rarityType);
}

// Common cards give one hour, hence a wait of 3600 seconds.
float ForgePanelController::getSecondsNeededForUnblocking(Rarity rarity) {
    ForgeState& forge = ForgeState::get();
    // A rarity that cannot be forged keeps the wait that was chosen before.
    if (const int hours = ForgeTerms::getHoursNeededForForging(rarity); hours > 0) {
        child<Label>("Stage1/TimeText")
            ->setText(ScriptTexts::Sentence("Hours", {{std::to_string(hours), static_cast<double>(hours)}}));
        forge.timeToWaitTicks = static_cast<float>(hours * secondsPerHour);
    }
    return forge.timeToWaitTicks;
}

void ForgePanelController::clearChoice() {
    chosenCard.reset();
    showUnknownCard(*child("ItemNeeded"), Rarity::Common);
    // Must follow showUnknownCard, which has just written the rarity's name there.
    child<Label>("ItemNeeded/Name")->setText("");
    child<Label>("neededAmountText")->setText("");
    showUnknownCard(*child("ForgedItem"), Rarity::Rare);
    child<Label>("Stage1/TimeText")->setText("-");
}

void ForgePanelController::onForgeButtonClicked() {
    ForgeState& forge = ForgeState::get();
    // A second tap before the stage is redrawn ends here and spends nothing.
    if (forge.forgeStage != ForgeState::choosing) return;
    if (!chosenCard) return showHint("ForgeChooseCard");
    // The spending is itself the check: if it fails, the forge stays in the choosing stage.
    if (!RessourceManager::getInstance().spend({chosenCard->material},
                                               ForgeTerms::getItemsNeededForForging(chosenCard->rarity)))
        return showHint("ForgeTooFewCards");
    forge.forgeStartTimeTicks = Time::clock();
    forge.forgeStage = ForgeState::waiting;
    // Saved before the signal, so that listeners run when the new amounts are already stored.
    save();
    onCardsChanged();
}

// The forge button is grey while it cannot start; a tap on it says why.
void ForgePanelController::showHint(const char* textKey) {
    Object& bubble = *child("InfoPanelRessources");
    bubble.child<Label>("Text")->setKey(textKey);
    // Hiding first makes an open bubble appear anew with its new text.
    bubble.hide();
    bubble.show();
    // Without this, the timer of an earlier hint would close the new one too soon: after a second
    // tap at 1.5 seconds it would last only half a second.
    hint.stop();
    hint = after(hintSeconds, [this] { child("InfoPanelRessources")->hide(); });
}

void ForgePanelController::onVideoButtonClicked() {
    // Players without ads get the reward straight away.
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true);
    RewardedVideoService::getInstance().watchAd(
        "Forge", VideoRequestors::Forge, {this, [this](bool success, const std::string&) { OnVideoWatched(success); }});
}

void ForgePanelController::OnVideoWatched(bool success) {
    ForgeState& forge = ForgeState::get();
    // The stage is checked again, as the wait may have ended while the video played.
    if (!success || forge.forgeStage != ForgeState::waiting) return;
    ++forge.forgeVideosWatched;
    save();
}

void ForgePanelController::onTimeReduceWithDiamondsButtonClicked() {
    if (ForgeState::get().forgeStage != ForgeState::waiting) return;
    const IdleNumber price(ForgeTerms::getDiamondsNeededForForging(ForgeState::get().forgeRarity));
    if (!GameManager::HasEnoughDiamondsToRemove(price))
        return scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughDiamonds");
    GameManager::removeDiamonds(price, ShopItemsForDiamonds::UNBLOCK_BLOACKADE);
    // Leaves the waiting stage, so another tap cannot pay twice.
    Forge();
    // The card is on the disk now, so its price must be too.
    scripts<SaveLoadManager>()->Save();
}

// Reached when the time is up or diamonds are paid. The card is drawn here and not on collecting,
// so its id is kept for showForgedCard until onCollectButtonClicked deletes it.
void ForgePanelController::Forge() {
    ForgeState& forge = ForgeState::get();
    forge.forgeStage = ForgeState::readyToCollect;
    Preferences::setInt(forgedCardKey, RessourceManager::getInstance().BuyChestCard(forge.forgeRarity).ressourceId);
    save();
}

void ForgePanelController::onCollectButtonClicked() {
    ForgeState& forge = ForgeState::get();
    if (forge.forgeStage != ForgeState::readyToCollect) return;
    // Start time, wait and videos go back to their defaults and the stage to choosing; only the
    // rarity is carried over.
    forge = {.forgeRarity = forge.forgeRarity};
    Preferences::deleteKey(forgedCardKey);
    clearChoice();
    ++ForgeState::materialsForgedCounter();
    save();
    onCardsChanged();
}

void ForgePanelController::closeForgeTutorial() {
    // The presence of the key is what counts in onCreate, not its value.
    Preferences::setInt("ForgeTutorial", 1);
    forgeTutorial->hide();
}

void ForgePanelController::closeForgePanel() {
    find("TailoringPanel/OutfitContent")->show();
    object().hide();
}

} // namespace quorrin
