#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/storage/preferences.hpp"
#include "play/openers.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using Material = Ressource::Material;

void setDiamonds(int amount) {
    GameManager::setDiamonds(amount);
}

void setCash(double amount) {
    scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), amount);
}

void setSuperCandies(double amount) {
    scripts<GameManager>()->setSuperCandies(GameManager::getCurrentLocation(), amount);
}

void setChocolateSkillPoints(int points) {
    SkillTreeManager::Instance().setSkillpoints(SkillConstellations::Praline, points);
}

void setVideoLoaded(bool isLoaded) {
    RewardedVideoService::getInstance().adsAvailable = isLoaded;
}

void setFactoryLevel(int level) {
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).levelElement = level;
}

/// With points spent on the lane's first skill, or with none spent on the whole lane.
void spendOnLane(SkillConstellations lane, bool spent) {
    SkillTreeManager& model = SkillTreeManager::Instance();
    model.registerLanes();
    for (const SkillNode& node : skillLane(lane))
        while (model.getSkillInfo(node.name)->level > 0)
            model.incrementLevel(node.name, true);
    if (spent) model.incrementLevel(skillLane(lane).front().name, false);
}

void setQuestsCollectedToday(int count) {
    DailyQuestState::get().randomQuestStage = DailyQuestState::slotCount + count;
}

/// A purchase or action button, a way to its panel, and two states of the game: one in which what the button does
/// cannot be done now, and one in which it can.
struct GreyCase {
    const char* name;
    std::function<void(GameTest&)> open;
    const char* button;
    std::function<void(GameTest&)> cannot, can;
    /// The scene or the sheet that a tap on it opens while it is grey, so that the player learns why.
    const char* refusal = "";
    /// Whether `cannot` can follow `can`, so that the button is seen going grey again.
    bool goesBack = true;
    /// The key of the text that the refusal shows, where one sheet says more than one thing.
    const char* saying = "";
};

void PrintTo(const GreyCase& c, std::ostream* out) {
    *out << c.name;
}

void openSky(GameTest& game) {
    SavedGame save(game, Progress::MidGame, "A1");
    save.preferences.set("ConstellationTutorial", 6);
    save.start();
    // The observatory stands.
    SkillTreeManager::Instance().setChocLocked(false);
    scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
    game.waitForScene("Constellations");
    game.wait(3);
}

void openResets(GameTest& game) {
    openSky(game);
    GameManager::setDiamonds(100'000);
    game.tap("Canvas_closeup/ResetButton");
}

int inventoryPlaceOf(Material material) {
    const auto& catalogue = Ressource::catalogue();
    return static_cast<int>(std::ranges::find(catalogue, material, &Ressource::material) - catalogue.begin());
}

/// So many cards of every kind, and the floors' first outfit not yet crafted.
OutfitAndRessourceSaveData ownCards(int ofEveryKind) {
    OutfitAndRessourceSaveData save;
    save.savedAmountOfRessources.assign(Ressource::kindCount, ofEveryKind);
    save.savedOutfitData = OutfitCatalogue::completed({});
    save.outfitTutorialCounter = OutfitTutorialState::done;
    return save;
}

/// Of the fabrics only 10 Hemp and 4 Wool, both Common: the forge's shelf shows Hemp first, then Wool.
void ownFewFabrics() {
    OutfitAndRessourceSaveData save = ownCards(0);
    save.savedAmountOfRessources[inventoryPlaceOf(Material::Hemp)] = 10;
    save.savedAmountOfRessources[inventoryPlaceOf(Material::Wool)] = 4;
    save.save();
}

void openTailor(GameTest& game) {
    startAt(game, Progress::TutorialDone, "A1");
    game.tap("TailoringButton");
    if (game.isShown("ExplainTailoring")) game.tap("ExplainTailoring/Button");
}

void openForge(GameTest& game) {
    ownFewFabrics();
    openTailor(game);
    game.tap("OpenForgeButton");
    if (game.isShown("ForgeTutorial")) game.tap("ForgeTutorial/GotItButton");
}

void openBakery(GameTest& game) {
    SavedGame save(game, Progress::TutorialDone, "Choclate_City");
    save.game.savedCandies = 2e6;
    save.start();
    game.revealAndTap("Bakery");
}

/// The first house's level panel with this many levels chosen.
std::function<void(GameTest&)> openLevelPanel(const char* amount) {
    return [amount](GameTest& game) {
        startAt(game, Progress::TutorialDone, "A1");
        game.tap("Floor0/LevelButton");
        game.tap(amount);
    };
}

const GreyCase cases[] = {
    // Whatever amount is chosen, a Level up that the cash does not cover says so.
    {"LevellingUpOnce", openLevelPanel("Factor1"), "BuyLevelButton", [](GameTest&) { setCash(0); },
     [](GameTest&) { setCash(1e30); }, "NotEnoughCash"},
    {"LevellingUpTenTimes", openLevelPanel("Factor10"), "BuyLevelButton", [](GameTest&) { setCash(0); },
     [](GameTest&) { setCash(1e30); }, "NotEnoughCash"},
    {"LevellingUpAsFarAsTheCashGoes", openLevelPanel("FactorMax"), "BuyLevelButton", [](GameTest&) { setCash(0); },
     [](GameTest&) { setCash(1e30); }, "NotEnoughCash"},
    // A chest's own panel tells what it holds and what it costs, and its grey price opens "NotEnoughDiamonds".
    {"AChestForDiamonds", openShop, "WoodenChest/BuyButton", [](GameTest&) { setDiamonds(22); },
     [](GameTest&) { setDiamonds(50); }, "ConfirmPurchaseChest"},
    {"TheLegendaryChest", openShop, "LegendaryChest/BuyButton", [](GameTest&) { setDiamonds(605); },
     [](GameTest&) { setDiamonds(850); }, "ConfirmPurchaseChest"},
    {"TheChestsConfirmation",
     [](GameTest& game) {
         openShop(game);
         game.revealAndTap("LegendaryChest/BuyButton");
     },
     "Panel/Button", [](GameTest&) { setDiamonds(605); }, [](GameTest&) { setDiamonds(850); }, "NotEnoughDiamonds"},
    {"ABoostForDiamonds", openShop, "X100Boost/BuyButton", [](GameTest&) { setDiamonds(0); },
     [](GameTest&) { setDiamonds(100'000); }, "ConfirmPurchase"},
    {"ASkillPointForCashInTheShop", openShop, "ChocolateSkillPoint/CashButton", [](GameTest&) { setCash(0); },
     [](GameTest&) { setCash(1e300); }, "NotEnoughCash"},
    {"TenSkillPointsForDiamondsInTheShop", openShop, "x10ChocolateSkillPoint/DiamondsButton",
     [](GameTest&) { setDiamonds(0); }, [](GameTest&) { setDiamonds(100'000); }, "NotEnoughDiamonds"},
    // A reset gives back spent points; where none are spent, the sky says so over the reset panel.
    {"ResettingALaneWithNothingSpent", openResets, "ChocolateSkillpoints/ResetButton",
     [](GameTest&) { spendOnLane(SkillConstellations::Praline, false); },
     [](GameTest&) { spendOnLane(SkillConstellations::Praline, true); }, "NothingToResetPanel"},
    {"ResettingBothContinentsWithOneUntouched", openResets, "AllCitiesPanel/ResetButton",
     [](GameTest&) {
         spendOnLane(SkillConstellations::Praline, true);
         spendOnLane(SkillConstellations::Icecream, false);
     },
     [](GameTest&) { spendOnLane(SkillConstellations::Icecream, true); }, "ResetNeedsBothPanel"},
    {"ASkillWithoutAPoint", openSky, "InfoPanel/UpgradeButton", [](GameTest&) { setChocolateSkillPoints(0); },
     [](GameTest&) { setChocolateSkillPoints(50); }, "MissingSkillpointPanel"},
    {"AHouseForCash", startingAt(Progress::TutorialDone), "Floor3/FloorLockedSymbol/UnlockWithCashButton",
     [](GameTest&) { setCash(51'400); }, [](GameTest&) { setCash(1e30); }, "NotEnoughCash"},
    {"AHouseForDiamonds", startingAt(Progress::TutorialDone), "Floor3/FloorLockedSymbol/UnlockWithSCButton",
     [](GameTest&) { setDiamonds(3'000); }, [](GameTest&) { setDiamonds(100'000); }, "NotEnoughDiamonds"},
    {"ACityHouseForSuperCandies", startingAt(Progress::TutorialDone, "Choclate_City"),
     "House (3)/LockedPanel/UnlockWithCashButton", [](GameTest&) { setSuperCandies(51'400); },
     [](GameTest&) { setSuperCandies(1e9); }, "NotEnoughSuperCandies"},
    {"ACityHouseForDiamonds", startingAt(Progress::TutorialDone, "Choclate_City"),
     "House (3)/LockedPanel/UnlockWithSuperCashButton", [](GameTest&) { setDiamonds(3'000); },
     [](GameTest&) { setDiamonds(100'000); }, "NotEnoughDiamonds"},
    {"TheTownHallsUpgrade", [](GameTest& game) { openTownHall(game, 1); }, "Row0/PanelBody/UpgradeState/UpgradeButton",
     [](GameTest&) { setSuperCandies(232'000); }, [](GameTest&) { setSuperCandies(1e15); }, "NotEnoughSuperCandies"},
    {"TheMachinesUpgrade", openMachine, "UpgradeButton", [](GameTest&) { setCash(19'900); },
     [](GameTest&) { setCash(1e300); }, "NotEnoughCash"},
    {"TheMachineAtItsTopLevel", openMachine, "UpgradeButton",
     [](GameTest&) {
         setCash(1e300);
         setFactoryLevel(SCMElement::maxLevel);
     },
     [](GameTest&) { setFactoryLevel(SCMElement::maxLevel - 1); }, "MessageScene", true, "MachineTopLevel"},
    {"HiringAManager", openFloorManager, "HireButton", [](GameTest&) { setCash(0); }, [](GameTest&) { setCash(1e30); },
     "NotEnoughCash"},
    {"TheForgeWithNoCardChosen", openForge, "ForgeButton", [](GameTest&) {},
     [](GameTest& game) { game.revealAndTap("Material0"); }, "InfoPanelRessources", false, "ForgeChooseCard"},
    {"TheForgeWithTooFewCards", openForge, "ForgeButton", [](GameTest& game) { game.revealAndTap("Material1"); },
     [](GameTest& game) { game.revealAndTap("Material0"); }, "InfoPanelRessources", true, "ForgeTooFewCards"},
    // An outfit not yet crafted has no colours to keep; crafting it lets the first ones be kept as they are.
    {"KeepingTheColoursOfANewOutfit",
     [](GameTest& game) {
         ownCards(100).save();
         openTailor(game);
         game.tap("Outfit0");
     },
     "SelectColorButton", [](GameTest&) {}, [](GameTest& game) { game.tap("CraftButton"); }, "MessageScene", false,
     "OutfitCraftFirst"},
    // Once kept, only a new colour makes the button worth pressing.
    {"KeepingTheColoursAgain",
     [](GameTest& game) {
         ownCards(100).save();
         openTailor(game);
         game.tap("Outfit0");
         game.tap("CraftButton");
         game.tap("SelectColorButton");
     },
     "SelectColorButton", [](GameTest&) {},
     [](GameTest& game) {
         game.tap("CraftButton");
         game.tap("PrimaryColorButton");
         game.tap("PrimaryColorScrollView/Color0/Button");
     },
     "MessageScene", false, "OutfitPickColourFirst"},
    // Right after a fill nothing is chosen, and a fill of nothing would do nothing.
    {"AFillOfNothing", openBakery, "FillButton", [](GameTest& game) { game.tap("FillButton"); },
     [](GameTest& game) { game.tap("1Hour"); }, "MessageScene", true, "FillChooseTime"},
    {"AFillTooDear", openBakery, "FillButton", [](GameTest&) { setSuperCandies(10); },
     [](GameTest&) { setSuperCandies(2e6); }, "NotEnoughSuperCandies"},
    {"OpeningAChestWithNoneLeft",
     [](GameTest& game) {
         startAt(game, Progress::TutorialDone, "A1");
         game.tap("ChestButton");
     },
     "MultipleRareButton", [](GameTest&) { scripts<ChestManager>()->rarechests = 0; },
     [](GameTest&) { scripts<ChestManager>()->rarechests = 2; }, "MessageScene", true, "ChestsNoneLeft"},
    {"AVideoBoostForDiamonds", openVideoBoost, "DiamondsButton", [](GameTest&) { setDiamonds(19); },
     [](GameTest&) { setDiamonds(20); }, "NotEnoughDiamonds"},
    {"TheSecondContinent", openSecondContinent, "UnlockButton", [](GameTest&) { setCash(1e30); },
     [](GameTest&) { setCash(2e37); }, "NotEnoughCash"},
    {"PayingForABarrier", openBarrier, "UnblockButton", [](GameTest&) { setCash(0); }, [](GameTest&) { setCash(1e30); },
     "NotEnoughCash"},
    {"SkippingABarriersWait", openBarrierWait, "DiamondsButton", [](GameTest&) { setDiamonds(0); },
     [](GameTest&) { setDiamonds(100'000); }, "NotEnoughDiamonds"},
    // The button shows only if the cash sufficed when the panel opened.
    {"ASecondTopping", openSecondTopping, "LockedSecondTopping04Button", [](GameTest&) { setCash(0); },
     [](GameTest&) { setCash(7.5e88); }, "NotEnoughCash"},
    {"FiveTimesTheEarningsAway", openWelcomeBack, "ButtonX5", [](GameTest&) { setDiamonds(49); },
     [](GameTest&) { setDiamonds(50); }, "NotEnoughDiamonds"},
    {"TwiceTheEarningsAwayWithNoVideo", openWelcomeBack, "ButtonX2", [](GameTest&) { setVideoLoaded(false); },
     [](GameTest&) { setVideoLoaded(true); }, "MessageScene", true, "VideoNotReady"},
    {"AVideoBoostWithNoVideo", openVideoBoost, "PlayButton", [](GameTest&) { setVideoLoaded(false); },
     [](GameTest&) { setVideoLoaded(true); }, "MessageScene", true, "VideoNotReady"},
    {"ABarriersVideoWithNoVideo", openBarrierWait, "VideoButton", [](GameTest&) { setVideoLoaded(false); },
     [](GameTest&) { setVideoLoaded(true); }, "MessageScene", true, "VideoNotReady"},
    // The bars' chests: the first wants three quests collected today, and is taken once a day.
    {"AChestOfTheDailyBarsTooEarly",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "A1");
         game.tap("QuestButton");
     },
     "CommonChestReward", [](GameTest&) { setQuestsCollectedToday(2); }, [](GameTest&) { setQuestsCollectedToday(3); },
     "MessageScene"},
    {"AChestOfTheDailyBarsTaken",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "A1");
         setQuestsCollectedToday(3);
         game.tap("QuestButton");
     },
     "CommonChestReward", [](GameTest&) { Preferences::setInt("ChestCollected", 1); },
     [](GameTest&) { Preferences::setInt("ChestCollected", 0); }, "MessageScene", true, "DailyChestTakenToday"},
    {"AnAchievementNotReached",
     [](GameTest& game) {
         startAt(game, Progress::TutorialDone, "A1");
         game.tap("SettingsButton");
         game.tap("AchievementsButton");
     },
     "Entries/TestTitle", [](GameTest&) {},
     [](GameTest& game) {
         for (int step = 0; step < 3; ++step)
             game.key("a");
     },
     "MessageScene", false, "AchievementNotYet"},
    {"TheObservatory", startingAt(Progress::MidGame, "Choclate_City"), "Observatory/LockedPanel/UnlockWithCashButton",
     [](GameTest&) { setCash(0); }, [](GameTest&) { setCash(1e30); }, "NotEnoughCash"},
    {"APrestigeOnTheMap",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "Choclate_City");
         game.tap("MapButton");
         game.waitForScene("MapScene");
         game.tap("MapButtons/PrestigeButton");
     },
     "RowA1/RowButton", [](GameTest&) { setCash(0); }, [](GameTest&) { setCash(1e300); }, "PrestigeScene"},
    {"APrestige",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "A1");
         game.tap("PrestigeButton");
     },
     "PrestigeOverviewPanel/PrestigeButton", [](GameTest&) { setCash(0); }, [](GameTest&) { setCash(1e300); },
     "NotEnoughCash"},
};

/// Whether a shown label reads the text of this key.
bool says(const GameTest& game, const char* key) {
    const std::string wanted = ScriptTexts::Localize(key);
    return std::ranges::any_of(game.look(), [&](const Harness::Seen& seen) { return seen.text == wanted; });
}

class GreyButtons : public GameTest, public testing::WithParamInterface<GreyCase> {};

// A balance set from outside changes between two frames; the look must follow in the next one, as it does in the
// frame of a purchase, a reward or the income.
TEST_P(GreyButtons, FollowWhatCanBeDoneAndStillSayWhy) {
    const GreyCase& c = GetParam();
    const auto aTapSaysWhy = [&] {
        tap(c.button);
        EXPECT_TRUE(scenes().back() == c.refusal || isShown(c.refusal)) << "a tap says why";
        if (*c.saying != '\0') {
            EXPECT_TRUE(says(*this, c.saying)) << "with " << c.saying;
        }
    };
    c.open(*this);
    reveal(c.button);
    c.cannot(*this);
    frame();
    EXPECT_TRUE(looksGrey(c.button)) << "in the state where it cannot be done";
    // Where the button does not go grey again, the tap is tried now, and the refusal closed again.
    if (!c.goesBack) {
        aTapSaysWhy();
        if (scenes().back() == c.refusal) back();
    }
    c.can(*this);
    frame();
    EXPECT_FALSE(looksGrey(c.button)) << "in the state where it can be done";
    if (!c.goesBack) return;
    c.cannot(*this);
    frame();
    EXPECT_TRUE(looksGrey(c.button)) << "back in the state where it cannot be done";
    aTapSaysWhy();
}

INSTANTIATE_TEST_SUITE_P(Panels, GreyButtons, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<GreyCase>& info) { return info.param.name; });

using GreyButton = GameTest;

TEST_F(GreyButton, TheTownHallStaysGreyWithoutTheSchoolHoweverRichThePlayer) {
    openTownHall(*this, 2);
    setSuperCandies(1e15);
    EXPECT_TRUE(looksGrey("Row0/PanelBody/UpgradeState/UpgradeButton"));
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    EXPECT_EQ(scenes().back(), "MissingRequirement");
}

TEST_F(GreyButton, AFullVideoBoostSaysSoAndTakesNoDiamonds) {
    startAt(*this, Progress::MidGame, "A1");
    scripts<IdleManager>()->addBoost(80'000);
    tap("BoostButton/Button");
    const int diamonds = GameManager::getDiamonds();
    for (const char* button : {"DiamondsButton", "PlayButton"}) {
        EXPECT_TRUE(looksGrey(button)) << button;
        tap(button);
        EXPECT_TRUE(says(*this, "BoostFullAlready")) << button;
        back();
    }
    EXPECT_EQ(GameManager::getDiamonds(), diamonds);
}

// Two videos in a row, and the third must wait.
TEST_F(GreyButton, ABarriersThirdVideoWaitsItsTurnAndSaysSo) {
    // The second barrier, whose five hours outlast two videos.
    SavedGame save(*this, Progress::MidGame);
    save.buildScene("A1", 10, 60, true);
    save.start();
    setCash(1e20);
    revealAndTap("Blockade2");
    tap("UnblockButton");
    EXPECT_FALSE(looksGrey("VideoButton"));
    for (int video = 0; video < 2; ++video)
        scripts<GameSceneManager>()->unblockVideoWatched();
    wait(.5);
    EXPECT_TRUE(looksGrey("VideoButton"));
    tap("VideoButton");
    EXPECT_TRUE(says(*this, "BarrierVideoWait"));
}

TEST_F(GreyButton, AFullStoreSaysSoWhateverTimeIsChosen) {
    openBakery(*this);
    tap("24Hours");
    tap("FillButton");
    tap("4Hours");
    EXPECT_TRUE(looksGrey("FillButton"));
    const IdleNumber before = scripts<GameManager>()->getAmountOfSuperCandies();
    tap("FillButton");
    EXPECT_TRUE(says(*this, "FillStockedFull"));
    EXPECT_EQ(scripts<GameManager>()->getAmountOfSuperCandies(), before);
}

TEST_F(GreyButton, TheNextSceneIsOfferedAsTheCashComesInAndIsGreyWithoutFreeBeds) {
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = 1e20;
    // Twenty beds free.
    ProductionContinentData& ledger = save.ledgers[Location::Location1];
    ledger.recountWorkers();
    ledger.ProductionSceneDatas[0].totalAmountOfWorkers += ledger.totalHouseCapacity - ledger.totalWorkers - 20;
    save.start();
    tap("MapButton");
    waitForScene("MapScene");
    tap("Map/B1");
    EXPECT_FALSE(isShown("UnlockButton")) << "1.14e20 is wanted";
    setCash(2e20);
    frame();
    ASSERT_TRUE(isShown("UnlockButton"));
    EXPECT_FALSE(looksGrey("UnlockButton"));

    scripts<ProductionContinentManager>()->addWorkersToSceneAndContinent(15);
    EXPECT_TRUE(looksGrey("UnlockButton"));
    tap("UnlockButton");
    EXPECT_EQ(scenes().back(), "NotEnoughInhabitantSpaces");
}

} // namespace
} // namespace quorrin
