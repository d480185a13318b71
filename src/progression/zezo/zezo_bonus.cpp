/*
 * Shows the offer that ZezoBonusController stored under "Bonus" and pays it out. A click leads to
 * a rewarded video, or straight to the reward if the player has removed ads; success pays the
 * offer, failure declines it. Both ways settle the first-offer flag or the statistics and then
 * restart the controller's wait. The name and the cash amount are fixed when the panel opens, so
 * what is paid is what was shown.
 */
#include "progression/zezo/zezo_bonus.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "progression/zezo/zezo_bonus_state.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/tasks/task_type.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"

namespace quorrin {
namespace {

// Paid by the Diamonds offer at every location and stage.
constexpr int diamondReward = 25;
/// Sets how many coins fly, whatever the amount paid.
constexpr double coinShower = 1000;

// The cash bonus, in seconds of the scene's idle cash.
constexpr float firstOfferSeconds = 3600;
// Used for A1 before its tenth floor is open, and for scenes without an entry of their own below.
constexpr float basicSeconds = 900;
constexpr float tenthFloorSeconds = 1800;
constexpr std::pair<std::string_view, float> laterSceneSeconds[] = {
    {"B1", 2700}, {"D1", 4500}, {"E1", 6300}, {"F1", 7200}};

// "FirstBonus" is 0 until the first offer has been taken or declined, and 1 from then on.
bool isFirstOffer() {
    return Preferences::getInt("FirstBonus") == 0;
}

/// The seconds that the cash bonus pays in the open scene.
float handleCashBonusForSpecificScene(const IdleManager& hub) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    const auto& floors = hub.productionIdlesProps;
    // floors[9] is the tenth floor. The size test comes first, as a shorter list has no such entry
    // to read.
    if (sceneId == "A1" && floors.size() >= 10 && floors[9].unlocked) return tenthFloorSeconds;
    for (const auto& [id, seconds] : laterSceneSeconds)
        if (id == sceneId) return seconds;
    return basicSeconds;
}

// Adds one for each matching task, so a quest that lists the task twice counts one video twice.
void countForDailyQuests() {
    for (const TaskType task : DailyQuestManager::getTaskTypesOfRandomQuest())
        if (task == TaskType::SPECIAL_WATCH_ZEZO_BOOST)
            ZezoBonusState::setZezoBoostCounter(ZezoBonusState::getZezoBoostCounter() + 1);
}

} // namespace

Handle<Button> ZezoBonus::getExitButton() {
    return child<Button>("PanelImage/HeaderBar/ExitButton");
}

void ZezoBonus::onStart() {
    zezoBonusController = scripts<ZezoBonusController>();
    child<Button>("BonusButton")->onClick.add(this, &ZezoBonus::OnBonusButtonClicked);
    // Done before the content is chosen, since the amount on show depends on whether this is the
    // first offer.
    if (!Preferences::hasKey("FirstBonus")) Preferences::setInt("FirstBonus", 0);
    activateRightBonusContent();
}

void ZezoBonus::activateRightBonusContent() {
    // The controller normally writes the name before the panel can be opened. If it is missing,
    // the panel falls back to cash, and this is an error only once the first offer is over.
    if (!Preferences::hasKey("Bonus")) {
        if (!isFirstOffer()) OrvelLogger::Error("Zezo Bonus Player pref was not initiliazed before opening panel!");
        Preferences::setString("Bonus", bonusName(ZezoOffer::Cash));
    }
    // Kept as a copy, because the controller may overwrite the preference while a video runs.
    shownBonus = Preferences::getString("Bonus");
    const std::optional<ZezoOffer> offer = zezoOfferNamed(shownBonus);
    // An unknown name shows no content. A click then pays nothing but still ends the offer.
    if (!offer) return;

    // Location2 has its own cash content; the other offers look the same everywhere.
    const bool isIceCash = offer == ZezoOffer::Cash && GameManager::getCurrentLocation() == Location::Location2;
    const Handle<Object> content = child(isIceCash ? "IceCashContent" : shownBonus + "Content");
    content->show();
    if (offer != ZezoOffer::Cash) return;
    const IdleManager& hub = *scripts<IdleManager>();
    // Idle cash times seconds: at 100 a second, the first offer shows 360,000 and a later one in
    // B1 shows 270,000. The result is kept, so the payment matches the label even if production
    // changes during the video.
    zezoBonusCash =
        hub.getIdleCashForScene() * (isFirstOffer() ? firstOfferSeconds : handleCashBonusForSpecificScene(hub));
    content->child<Label>("Amount")->setText(zezoBonusCash.ToString());
}

void ZezoBonus::OnBonusButtonClicked() {
    // A second click during a video would otherwise ask for another one.
    if (isWatchingVideo) return;
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true, "");
    // The flag takes watchAd's answer, so the button stays usable if no video was started.
    isWatchingVideo = RewardedVideoService::getInstance().watchAd(
        "ZezoBonus", VideoRequestors::ZezoBonus,
        {this, [this](bool success, const std::string& text) { OnVideoWatched(success, text); }});
}

void ZezoBonus::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription) {
    isWatchingVideo = false;
    if (!success) {
        OrvelLogger::Warning(rewardNameOrErrorDescription);
        // The panel stays open after a failed video; only the offer ends.
        return DeclineOffer();
    }
    setBonusToRetrieve();
    countForDailyQuests();
}

void ZezoBonus::setBonusToRetrieve() {
    // Uses the name kept at opening, not the preference.
    if (const std::optional<ZezoOffer> offer = zezoOfferNamed(shownBonus)) pay(*offer);
    // Must come before resetTimer, so that the record still holds the wait and reaction time of
    // this offer.
    handleFirstBonus(true);
    zezoBonusController->resetTimer();
}

// Each case ends the panel itself, by closing it or by replacing it with a congratulation.
void ZezoBonus::pay(ZezoOffer offer) {
    switch (offer) {
    case ZezoOffer::Cash:
        gameManager->addCashMoney(zezoBonusCash);
        // The flying coins are decoration: the money is already added, and a scene without a
        // SpawnObjects simply shows none.
        if (const auto flyIn = Scenes::findComponent<SpawnObjects>())
            flyIn->SpawnObjectsOfType(coinShower, &object(), SpawnObjects::MoneyTargetType::Cash);
        return CloseScene();
    case ZezoOffer::PowerUp:
        // Four times for 900 seconds, as the name says: 15 minutes, x4. The next case is fifty
        // times for 20 seconds.
        BoostManager::getInstance().addBoostToList({"15mx4", 1, 4, 900});
        return congratulate("boost", "x4");
    case ZezoOffer::PowerUp2:
        BoostManager::getInstance().addBoostToList({"20sx50", 1, 50, 20});
        return congratulate("boost", "x50");
    case ZezoOffer::Diamonds:
        GameManager::addDiamonds(diamondReward, TaskForEarningDiamonds::ZEZO_BONUS);
        return congratulate("diamonds", "diamonds1400");
    case ZezoOffer::Chest: scripts<ChestManager>()->addRareChest(); return congratulate("chest", "iron chest");
    case ZezoOffer::Card: return giveCard();
    // The three production boosts run on the controller's own clock, not through BoostManager.
    case ZezoOffer::TrainBoost: zezoBonusController->addTrainBoost(); return CloseScene();
    case ZezoOffer::ShipBoost: zezoBonusController->addShipBoost(); return CloseScene();
    case ZezoOffer::FloorBoost: zezoBonusController->addFloorBoost(); return CloseScene();
    }
}

// Draws an epic card and saves it before the scene changes, then hands its name and pictures to
// the congratulation that replaces this panel.
void ZezoBonus::giveCard() {
    constexpr auto rarity = Ressource::RarityType::Epic;
    RessourceManager& cards = RessourceManager::getInstance();
    const Ressource::Material material = cards.BuyChestCard(rarity).material;
    cards.SaveRessourceAndOutfitList();
    scripts<CongratulationsManager>()->setZezoCongratulationsInfo(
        OutfitManager::getMaterialNameByRessource(material), OutfitManager::getContentSpriteByRarityType(rarity),
        OutfitManager::getRessourceSpriteByMaterial(material));
    sceneChangeManager->UnloadSceneAndReplaceAdditive("ZezoBonus", "CongratulationZezoCard");
}

void ZezoBonus::congratulate(const std::string& type, const std::string& name) {
    // Set before the switch, so that the new scene finds its content ready.
    scripts<CongratulationsManager>()->setCongratulationsInfo(type, name, 0);
    sceneChangeManager->UnloadSceneAndReplaceAdditive("ZezoBonus", "Congratulations");
}

// Counts as an offer not taken and starts the next wait, but does not close the panel.
void ZezoBonus::DeclineOffer() {
    handleFirstBonus(false);
    zezoBonusController->resetTimer();
}

// Reads the first-offer flag before setting it, so exactly one offer goes unrecorded. The reaction
// time was stored by the controller when Zezo was tapped.
void ZezoBonus::handleFirstBonus(bool taken) {
    // The first offer is part of the tutorial, and would only skew the statistics.
    if (isFirstOffer())
        Preferences::setInt("FirstBonus", 1);
    else
        ZezoBonusController::recordOffer(shownBonus, Preferences::getFloat("zezoBonusReactionTime"), taken);
}

void ZezoBonus::CloseScene() {
    sceneChangeManager->UnloadSceneWithName("ZezoBonus");
}

} // namespace quorrin
