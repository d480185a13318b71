/*
 * Photographs purchases and rewards that cannot be had at the moment, and in most tours also what
 * a tap on their grey button answers. A tour brings about the lack itself: an empty purse, a top
 * level, no videos, too little fabric or nothing left to gain. Some of this is written into a save
 * before it starts, the rest is set on the running game through its managers, which exist only
 * after the start. The pictures come in pairs, the second with "-tapped" or a like ending, so a
 * tap that does something else than explain shows at once.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "gallery.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// The buttons of purchases that a thin purse cannot pay, side by side with those that it can.

void setPurse(double cash, int diamonds) {
    // Cash is kept for each location, so this sets that of the place the player is in, while the
    // diamonds take no location. Call it after the game has started and again after each new
    // start.
    scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), cash);
    GameManager::setDiamonds(diamonds);
}

const GalleryTour greyShop("grey-shop", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    // With 22 diamonds and then 605 the same crates are pictured on both sides of what they cost.
    // Only the diamonds change in between, so any difference in the buttons comes from them.
    setPurse(51'400, 22);
    game.tap("BottomNavBar/Shop");
    game.tap("CratesShortcut");
    game.picture("grey-shop-Crates");
    GameManager::setDiamonds(605);
    game.reveal("LegendaryChest/BuyButton");
    game.picture("grey-shop-Crates-605");
    game.tap("LegendaryChest/BuyButton");
    game.picture("grey-shop-confirm-LegendaryChest");
    game.back();
    game.tap("SkillpointsShortcut");
    game.picture("grey-shop-Skillpoints");
});

const GalleryTour greyStrip("grey-strip", [](Gallery& game) {
    SavedGame save(game, Progress::TutorialDone);
    // Preferences set on the save have to be there before start, unlike the purse, which is set on
    // the running game.
    save.preferences.set("ManagerInfo", 1);
    save.start();
    setPurse(51'400, 3'000);
    game.reveal("Floor3/FloorLockedSymbol/UnlockWithCashButton");
    game.picture("grey-strip-houses");
    // The sign over the prices answers as they do: the diamonds can pay, then nothing can.
    setPurse(51'400, 10'000);
    game.touch("Floor3/FloorLockedSymbol/Sign");
    game.picture("grey-strip-house-sign-tapped");
    game.back();
    // The same sign with 40 cash and no diamonds now brings a dialog with a LaterButton, which has
    // to be closed before the manager can be reached.
    setPurse(40, 0);
    game.touch("Floor3/FloorLockedSymbol/Sign");
    game.picture("grey-strip-house-sign-tapped-poor");
    game.tap("LaterButton");
    setPurse(40, 3'000);
    setPurse(40, 3'000);
    game.revealAndTap("Floor0/FloorManager");
    game.picture("grey-managers-hire");
});

const GalleryTour greyCity("grey-city", [](Gallery& game) {
    SavedGame save(game, Progress::TutorialDone, "Choclate_City");
    // City, scene and balances are all written before the start, so the buildings decide from
    // these amounts which prices are grey as they first appear.
    save.buildCity(Location::Location1, 5, 2, 1);
    save.buildScene("A1", 30, 9, false);
    save.game.savedCandies = 232'000;
    save.game.savedCashMoney = 19'900;
    save.game.savedSuperCashMoney = 300;
    save.start();
    game.reveal("House (5)/LockedPanel/UnlockWithCashButton");
    game.picture("grey-city-house");
    // The padlock and the name of a building to come answer as its grey prices do.
    for (const char* building : {"House (5)", "Waffle House", "School", "Observatory"}) {
        // The path starts with the name of the building, as in "House (5)/LockedPanel/Lock". It is
        // revealed first because the buildings lie apart in a town that scrolls.
        game.reveal(std::string(building) + "/LockedPanel/Lock");
        game.touch(std::string(building) + "/LockedPanel/Lock");
        game.picture(std::string("grey-city-sign-") + building);
        game.back();
    }
    game.revealAndTap("Townhall");
    game.picture("grey-city-town-hall");
    game.back();
    game.revealAndTap("SuperCandyMachine");
    game.picture("grey-city-machine");
    game.back();
    scripts<GameManager>()->setSuperCandies(Location::Location1, 2e6);
    game.revealAndTap("Bakery");
    // This tap does the filling, which leaves the button grey for the picture; the next tap on the
    // same button is the one that brings the message.
    game.tap("FillButton");
    game.picture("grey-city-fill-done");
    // A grey button still says why.
    game.tap("FillButton");
    game.picture("grey-city-fill-done-tapped", 3);
    game.tap("OKButton");
    game.back();
    // The factory at its top level.
    SCMElement& factory = scripts<SCMElementManager>()->getSCMElementAtIndex(0);
    // Works through a reference to the game's own element, so the change holds at once without a
    // new start. It has to come before the machine is opened below.
    factory.unlock();
    factory.levelElement = SCMElement::maxLevel;
    game.revealAndTap("SuperCandyMachine");
    game.picture("grey-city-machine-top-level");
    game.tap("UpgradeButton");
    game.picture("grey-city-machine-top-level-tapped");
});

/// The level panel of the first house, with no income coming in.
const GalleryTour greyLevel("grey-level", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    game.revealAndTap("Floor0/LevelButton");
    for (const char* amount : {"Factor1", "Factor10", "FactorMax"}) {
        game.tap(amount);
        // The purse is emptied anew for each amount and right before its picture, so nothing
        // gained in the meantime is left to pay with. Factor1 gives the pictures
        // grey-level-Factor1 and grey-level-Factor1-tapped.
        setPurse(0, 0);
        game.picture(std::string("grey-level-") + amount);
        game.tap("BuyLevelButton");
        game.picture(std::string("grey-level-") + amount + "-tapped");
        game.tap("LaterButton");
    }
    SavedGame top(game, Progress::TutorialDone);
    // 799 is stored as the level of the first house to have it stand at the top, so here the level
    // is the reason for the grey button and not the purse.
    top.scenes["A1"].savedFloorIdles[0].idleLevel = 799;
    top.start();
    game.revealAndTap("Floor0/LevelButton");
    game.picture("grey-level-top");
    game.tap("BuyLevelButton");
    game.picture("grey-level-top-tapped");
});

/// In the first lesson, before the bar and the shop are taught.
const GalleryTour greyLesson("grey-lesson", [](Gallery& game) {
    startAt(game, Progress::NewGame);
    NewPlayer player(game);
    player.playToStage(tutorial::Levels);
    // The condition does work of its own: each time it is checked it lets the player listen to the
    // guide, and so moves the lesson on. Without that the wait could last for good, since the
    // level button stays out of reach while the guide is talking.
    game.waitUntil([&] {
        player.listenToGuide();
        return game.canTap("Floor0/LevelButton");
    });
    game.tap("Floor0/LevelButton");
    setPurse(0, 20);
    game.picture("grey-lesson-level");
    game.tap("BuyLevelButton");
    game.picture("grey-lesson-level-tapped");
    game.tap("ShopButton");
    game.picture("grey-lesson-shop");
    game.back();
    game.picture("grey-lesson-after-shop");
});

const GalleryTour greySkills("grey-skills", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.preferences.set("ConstellationTutorial", 6);
    save.start();
    // Both changes go to the running skill tree before its scene is loaded, so the scene opens on
    // an unlocked continent with no points to spend.
    SkillTreeManager::Instance().setChocLocked(false);
    SkillTreeManager::Instance().setSkillpoints(SkillConstellations::Praline, 0);
    scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
    game.waitForScene("Constellations");
    game.picture("grey-skills-unlock", 3);
    // Nothing spent on either continent: no reset gives anything back.
    GameManager::setDiamonds(1'000);
    game.tap("Canvas_closeup/ResetButton");
    game.picture("grey-skills-resets");
    game.tap("ChocolateSkillpoints/ResetButton");
    game.picture("grey-skills-resets-tapped");
});

const GalleryTour greyVideos("grey-videos", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.buildScene("A1", 10, 60, true);
    save.start();
    // With no videos to be had the boost cannot be started, and the tap on PlayButton shows how
    // the panel says so.
    RewardedVideoService::getInstance().adsAvailable = false;
    game.tap("BoostButton/Button");
    game.picture("grey-videos-boost");
    game.tap("PlayButton");
    game.picture("grey-videos-boost-tapped");
    game.back();
    game.back();
    // Two videos in a row at the barrier, and the next one waits.
    RewardedVideoService::getInstance().adsAvailable = true;
    // A sum this large keeps cash from being what holds the barrier back, so the videos are what
    // the pictures are about.
    scripts<GameManager>()->setCashMoney(Location::Location1, 1e20);
    game.revealAndTap("Blockade2");
    game.tap("UnblockButton");
    // Reports two videos as watched without playing any, which puts the barrier into its waiting
    // time. The panel is open already and has to follow the change.
    for (int video = 0; video < 2; ++video)
        scripts<GameSceneManager>()->unblockVideoWatched();
    game.picture("grey-videos-barrier-wait");
    game.tap("VideoButton");
    game.picture("grey-videos-barrier-wait-tapped");
});

const GalleryTour greyWelcomeBack("grey-welcome-back", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.preferences.set("UpdateLog", 1);
    save.start();
    game.away(36'000);
    game.waitForScene("WelcomeBackScene");
    // Switched off once the dialog has come up and before its picture, so the button that needs a
    // video has to turn grey while the dialog is open.
    RewardedVideoService::getInstance().adsAvailable = false;
    game.picture("grey-welcome-back-no-video", 1.5);
    game.tap("ButtonX2");
    game.picture("grey-welcome-back-no-video-tapped");
});

const GalleryTour greyQuests("grey-quests", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("QuestButton");
    // Two quests collected today: the first chest wants three.
    DailyQuestState::get().randomQuestStage = DailyQuestState::slotCount + 2;
    game.picture("grey-quests-bars");
    game.tap("CommonChestReward");
    game.picture("grey-quests-bars-tapped");
    game.tap("OKButton");
    game.tap("TopBar/ExitButton");
    game.tap("SettingsButton");
    game.tap("AchievementsButton");
    game.picture("grey-quests-achievements");
    game.tap("Entries/TestTitle");
    game.picture("grey-quests-achievements-tapped");
});

const GalleryTour greyTailor("grey-tailor", [](Gallery& game) {
    // The cards are stored before startAt, so that the game finds them when it starts. Four of
    // each material are fewer than the ten that wool takes, which is what makes the forge refuse
    // further down.
    OutfitAndRessourceSaveData cards;
    cards.savedAmountOfRessources.assign(Ressource::kindCount, 4);
    cards.savedOutfitData = OutfitCatalogue::completed({});
    cards.outfitTutorialCounter = OutfitTutorialState::done;
    cards.save();
    startAt(game, Progress::TutorialDone);
    game.tap("TailoringButton");
    // The explanations here and at the forge may or may not come up. They are tapped away only if
    // shown, since a tap on a button that is not there would hold up the tour.
    if (game.isShown("ExplainTailoring")) game.tap("ExplainTailoring/Button");
    game.tap("OpenForgeButton");
    if (game.isShown("ForgeTutorial")) game.tap("ForgeTutorial/GotItButton");
    game.picture("grey-forge-nothing-chosen");
    game.tap("ForgeButton");
    game.picture("grey-forge-nothing-chosen-tapped");
    // Wool, the sixth fabric on the shelf, is forged ten at a time.
    game.revealAndTap("Material5");
    game.picture("grey-forge-too-few");
    game.tap("ForgeButton");
    game.picture("grey-forge-too-few-tapped");
    game.wait(2);
    game.tap("CloseForgeButton");
    game.tap("Outfit0");
    game.tap("SelectColorButton");
    game.picture("grey-tailor-keep-colours-not-crafted");
    game.back();
    // Until now the outfit was not crafted, which is why its colours could not be kept. Crafting
    // it makes the same SelectColorButton work once, and the taps after that show it grey again.
    game.tap("CraftButton");
    // The first colours of a new outfit can be kept; once kept, nothing is new until a colour is picked.
    game.picture("tailor-keep-first-colours", 1);
    game.tap("SelectColorButton");
    game.picture("grey-tailor-keep-colours", 1);
    game.tap("SelectColorButton");
    game.picture("grey-tailor-keep-colours-tapped");
});

} // namespace
} // namespace quorrin
