/*
 * Plays the outfit screens through taps and reads the results back as labels, sprites, production
 * values and saved data. A test writes a save with its cards, outfit level and tutorial stage,
 * starts the game from it, and walks from the card grid into an outfit's changing room or the
 * forge. The save has to be written before the start. Outfit boosts are measured as a ratio to an
 * output read before crafting, and several tests restart the game to show that the result was
 * kept. The later tests follow the tutorial's pointing hand, down to the screen area its glove
 * covers.
 */
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/changing_room_state.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "management_test.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/preferences.hpp"
#include "production/elements/idle_base.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/conductor_controller.hpp"
#include "ui/pieces.hpp"

namespace quorrin {
namespace {

using Material = Ressource::Material;

class Tailoring : public ManagementTest {
protected:
    /// So many cards of every kind, and the floors' first outfit at this level; 0 leaves it to be crafted.
    void own(int cards, int workerLevel = 0, int tutorialStage = OutfitTutorialState::done) {
        // Builds a whole save rather than changing the present one, so a second call in a test
        // wipes earlier outfits, dyes and cards. The catalogue fills in the outfits first, since
        // entry 0 must exist before it is altered.
        OutfitAndRessourceSaveData save;
        save.savedAmountOfRessources.assign(Ressource::kindCount, cards);
        save.savedOutfitData = OutfitCatalogue::completed({});
        save.savedOutfitData[0]->isUnlocked = workerLevel > 0;
        // The level is at least 1 even for an outfit not yet crafted; only isUnlocked tells the
        // two apart.
        save.savedOutfitData[0]->level = std::max(1, workerLevel);
        save.outfitTutorialCounter = tutorialStage;
        save.save();
    }

    // Ends inside the changing room of the floors' first outfit, so a test can tap Craft or a
    // colour straight away, and one back() returns to the grid.
    void openWorker(int cards, int level) {
        own(cards, level);
        start(camp(2, false));
        tap("TailoringButton");
        tap("Outfit0");
    }

    // Side is "Primary" or "Secondary", and slots count from 0. This only previews the colour:
    // nothing is saved until SelectColorButton or SelectButton is tapped.
    void pick(const std::string& side, int slot) {
        tap(side + "ColorButton");
        tap(side + "ColorScrollView/Color" + std::to_string(slot) + "/Button");
    }

    // Cells are numbered by their place on the shelf, which shifts as kinds run out, so a card is
    // found by its title. Only a match ends the loop: the card must be on the shelf.
    std::string cellOf(const std::string& cardName) const {
        for (int index = 0;; ++index)
            if (const std::string cell = "Material" + std::to_string(index);
                text(cell + "/ContentBox/ContentTitle") == cardName)
                return cell;
    }

    // Reads the stat at the floor's present level. Two readings can be divided to get an outfit's
    // boost only if the floor's level and the happiness are the same for both.
    double floorValue(IdleTypeIds stat) const {
        IdleBase& floor = *object("Floor0").getInChildren<IdleBase>();
        return floor.getIdleValue(stat, floor.getIdleLevel());
    }

    /// Holds just the cards that craft this outfit, at the tutorial's first hand.
    void ownCardsFor(const std::string& outfitName, IdleType kind) {
        // Starts from a save without cards, then loads it again and adds to it. Amounts are stored
        // by position in the ressource catalogue, so each needed material is looked up there, and
        // 5 cards are more than the single one that crafting takes.
        own(0, 0, OutfitTutorialState::pointAtOutfit);
        OutfitAndRessourceSaveData save = *OutfitAndRessourceSaveData::load();
        for (const Material material : OutfitManager::getRessourcesNeededForOutfitName(outfitName, kind))
            for (std::size_t kindIndex = 0; kindIndex < Ressource::catalogue().size(); ++kindIndex)
                if (Ressource::catalogue()[kindIndex].material == material) save.savedAmountOfRessources[kindIndex] = 5;
        save.save();
    }

    Handle<Object> tailoringHand() const {
        return object("TutorialGameObjectsTailoring").get<TailoringTutorial>()->pointedAt();
    }

    static Object& floorWorker() { return scripts<IdleManager>()->getAllWorkingRodive().front()->object(); }
    // Goes through the save data, so it shows what a restart would find, while held() asks the
    // running manager.
    static Outfit saved(int index) { return *OutfitAndRessourceSaveData::load()->savedOutfitData.at(index); }
    static int held(Material material) { return RessourceManager::getInstance().amountOf(material); }
    static int stage() { return OutfitTutorialState::getOutfitTutStage(); }
};

// Follows one outfit through chest, crafting, forge, upgrade and dye, with coal as the card that
// runs short on purpose.
TEST_F(Tailoring, ChestsAndTheForgeYieldADyedOutfitThatOutlastsARestart) {
    SavedGame save = camp(2, false);
    save.game.chestInfo.RareChests = 40;
    save.preferences.set("ForgeTutorial", 1);
    start(save);
    // Taken before any outfit is worn; both ratios below are measured against it.
    const double output = floorValue(IdleTypeIds::EARN_TIME);
    tap("ChestButton");
    tap("MultipleRareButton");
    tap("OpenChestButton");
    waitUntil([&] { return isShown("SkipButton"); });
    // The number of cards to skip depends on what the chests held, so it taps until the button is
    // gone.
    while (isShown("SkipButton"))
        tapNow("SkipButton");
    tap("NewOutfitCraftable/TailoringButton");
    tap("ExplainTailoring/Button");
    // The forge below takes 10 hemp, so fewer would make the later steps fail for an unrelated
    // reason.
    ASSERT_GE(held(Material::Hemp), 10);
    // Leaves the builder one coal short of its first upgrade, and so of its first colour.
    ASSERT_TRUE(RessourceManager::getInstance().spend({Material::Coal}, held(Material::Coal) - 3));

    tap("Outfit2");
    tap("CraftButton");
    EXPECT_NEAR(floorValue(IdleTypeIds::EARN_TIME) / output, 1.5, 1e-6);
    // The coal adds up exactly: 3 were left, crafting took 1, and the upgrade asks for 3 with 2 in
    // hand. The forge adds 1, the upgrade takes all 3, and 0 remain after the restart.
    EXPECT_EQ(text("SecondaryColorObjects/AmountNeededText"), "3x");
    EXPECT_TRUE(looksGrey("CraftButton"));
    back();

    tap("OpenForgeButton");
    const int hemp = held(Material::Hemp);
    revealAndTap(cellOf("Hemp"));
    tap("ForgeButton");
    EXPECT_EQ(held(Material::Hemp), hemp - 10);
    constexpr int drawOfCoal = 9;
    // Has to be in place before the clock jumps, because the forge's product is random and the
    // rest of the test needs it to be coal.
    Random::script({drawOfCoal});
    // One second past a full hour, then a moment of play so that the game notices the forging is
    // over.
    options.clock = addSeconds(options.clock, 3601);
    wait(1);
    EXPECT_EQ(text("ItemCrafted/Name"), "Coal");
    tap("Stage3/CollectButton");
    tap("CloseForgeButton");
    EXPECT_TRUE(isShown("Outfit2/Glow"));

    tap("Outfit2");
    tap("CraftButton");
    pick("Primary", 0);
    tap("SelectColorButton");

    restart(*this);
    // Happiness bears on output, so it is set to a fixed value to keep the ratio down to the
    // outfit alone.
    scripts<HappinessController>()->setHappiness(80);
    EXPECT_EQ(held(Material::Coal), 0);
    // The second level and its dye together, against 1.5 for the undyed first level.
    EXPECT_NEAR(floorValue(IdleTypeIds::EARN_TIME) / output, 2.2, 1e-6);
    EXPECT_EQ(scripts<OutfitManager>()->getBoostedIdleTypeIdsForIdleType(IdleType::Floor).at(IdleTypeIds::MOVE_TIME),
              1.2);
    EXPECT_THAT(floorWorker().child<Image>("front_body")->sprite(), HasSubstr("Builder"));
    // With the slider untouched the dye lies halfway between the colour and white: (1 + .5412) / 2
    // = .7706.
    EXPECT_NEAR(floorWorker().getInChildren<WorkerSpriteResolvers>()->material().primaryColor.b, (1 + .5412) / 2, 1e-4);
}

TEST_F(Tailoring, TheConductorAndTheSailorsChangeAtOnce) {
    own(2);
    start(camp(2, false));
    tap("TailoringButton");
    // The train's tab, then the harbour's. Outfit cells are numbered afresh within each tab, so
    // Outfit4 is a different outfit in each.
    for (const char* tab : {"Card06", "Card07"}) {
        tap(tab);
        tap("Outfit4");
        tap("CraftButton");
        back();
    }
    const IdleManager& production = *scripts<IdleManager>();
    EXPECT_THAT(production.getConductor()->child<Image>("front_body")->sprite(), HasSubstr("CaptainPegLeg"));
    EXPECT_THAT(production.getAllTransportWorkers().front()->child<Image>("front_extras")->sprite(),
                HasSubstr("CaptainGlassEye"));
    // The floors have had nothing crafted, so their workers must keep their looks.
    EXPECT_THAT(floorWorker().child<Image>("front_body")->sprite(), HasSubstr("Default"));
}

TEST_F(Tailoring, CardsBecomeADyedOutfitThatChangesAFloorAcrossARestart) {
    // Gives 34 cards of each kind. Crafting takes 1 and the upgrades 5, 8 and 13, which is 27, so
    // 7 are left: too few for the next upgrade at 18.
    own(1 + 5 + 8 + 20);
    start(camp(2, false));
    const double output = floorValue(IdleTypeIds::EARN_TIME);
    tap("TailoringButton");
    EXPECT_TRUE(isShown("Outfit0/Glow"));
    // Not crafted yet: the grid gives the level it starts at, the changing room says so, and both show the padlock.
    EXPECT_EQ(text("Outfit0/ContentBox/Level"), "Level 1");
    EXPECT_TRUE(isShown("Outfit0/ContentBox/LockMark"));
    tap("Outfit0");
    EXPECT_EQ(text("OutfitShadow/LevelText"), "Locked");
    EXPECT_TRUE(isShown("OutfitShadow/LockMark"));
    EXPECT_EQ(text("FactorText"), "+10% candy house output");
    EXPECT_EQ(text("ButtonObjects/AmountNeededText"), "1x");
    EXPECT_TRUE(looksGrey("SelectButton"));
    EXPECT_TRUE(looksGrey("SelectColorButton"));
    tap("SelectButton");
    EXPECT_EQ(text("MessageText"), "Craft this outfit first.");
    back();

    tap("CraftButton");
    EXPECT_FALSE(isShown("OutfitShadow/LockMark"));
    EXPECT_FALSE(looksGrey("SelectColorButton")) << "the first colours can be kept";
    EXPECT_NEAR(floorValue(IdleTypeIds::EARN_TIME) / output, 1.1, 1e-6);
    EXPECT_EQ(text("NextFactorText"), "+50% candy house output");
    EXPECT_TRUE(isShown("CraftAnimation"));
    // Two upgrades, to level 3, which opens the second colour slot but not the third.
    tap("CraftButton");
    tap("CraftButton");
    EXPECT_EQ(text("ButtonObjects/AmountNeededText"), "13x");

    tap("PrimaryColorButton");
    EXPECT_FALSE(canTap("PrimaryColorScrollView/Color2/Button"));
    EXPECT_EQ(text("PrimaryColorScrollView/Color3/BoostText"), "-25%");
    tap("PrimaryColorScrollView/Color1/Button");
    EXPECT_EQ(text("PrimaryColorBoostText"), "+15%");
    EXPECT_EQ(text("SecondaryColorBoostText"), "+17.5%");
    const Rect slider = object("PrimaryColorSlider").screenRect();
    // Pulls the knob from the middle to beyond the far end on purpose, so the slider stops at its
    // limit whatever its exact width.
    drag(slider.origin + slider.size / 2, slider.origin + slider.size * 1.1f);
    tap("SelectColorButton");
    // Grey again because the colours shown are now the ones saved.
    EXPECT_TRUE(looksGrey("SelectColorButton"));

    tap("CraftButton");
    EXPECT_EQ(text("ButtonObjects/AmountNeededText"), "18x");
    EXPECT_TRUE(looksGrey("CraftButton"));
    tap("CraftButton");
    EXPECT_EQ(text("MessageText"), "You need more cards for this outfit: the ones in red are short.");
    back();
    // Four is the crafting plus three upgrades; the tap on the grey button is not counted.
    EXPECT_EQ(ChangingRoomState::get().outfitsUpgraded, 4) << "a grey Craft button takes no cards";
    EXPECT_EQ(ChangingRoomState::get().outfitsUpgraded, 4);
    EXPECT_EQ(ChangingRoomState::get().outfitsColorized, 1);
    back();
    EXPECT_EQ(text("Outfit0/ContentBox/Level"), "Level 4");
    EXPECT_FALSE(isShown("Outfit0/ContentBox/LockMark"));
    EXPECT_TRUE(isShown("Outfit0/ContentBox/activeImage"));
    EXPECT_FALSE(isShown("Outfit0/Glow"));

    // Kept as one check so that the same values are demanded before and after the restart.
    const auto expectDressed = [&] {
        EXPECT_EQ(held(Material::Hemp), 7);
        // Level 4 doubles the output and the primary colour adds 15%, so 2 * 1.15 = 2.3. The
        // secondary colour's 17.5% goes to the chimney instead.
        EXPECT_NEAR(floorValue(IdleTypeIds::EARN_TIME) / output, 2 * 1.15, 1e-6);
        EXPECT_EQ(scripts<OutfitManager>()->getBoostedSCMElements().at(scmElementsForOutfits::CHIMNEY), 1.175);
        EXPECT_THAT(floorWorker().child<Image>("front_body")->sprite(), HasSubstr("CommonWorker"));
        const auto& dye = floorWorker().getInChildren<WorkerSpriteResolvers>()->material();
        EXPECT_EQ(dye.fade, 0);
        // The primary slider was pulled to its end, so the colour is unmixed; the secondary one
        // was left alone and stays halfway to white.
        EXPECT_NEAR(dye.primaryColor.r, .6235, 1e-4);
        EXPECT_NEAR(dye.secondaryColor.b, (1 + .2941) / 2, 1e-4);
    };
    expectDressed();
    restart(*this);
    scripts<HappinessController>()->setHappiness(80);
    expectDressed();
}

TEST_F(Tailoring, ColoursCountOnlyOnceConfirmedAndGoWithTheirOutfit) {
    openWorker(1, 6);
    pick("Secondary", 4);
    EXPECT_TRUE(isShown("PrimaryColorButton/ColorGold"));
    EXPECT_FALSE(isShown("SecondaryColorSlider/BackgroundLight"));
    // Leaves without confirming, so the picked colour must be dropped.
    back();
    EXPECT_EQ(saved(0).primaryActiveColorPaletteName, "none");

    tap("Outfit0");
    EXPECT_FALSE(isShown("PrimaryColorSlider"));
    pick("Primary", 0);
    pick("Secondary", 2);
    // Selecting the outfit also confirms the colours picked so far. Both are kept in one go, which
    // counts as one dyeing and no upgrade.
    tap("SelectButton");
    EXPECT_EQ(saved(0).primaryActiveColorPaletteName, "blue");
    EXPECT_EQ(saved(0).secondaryActiveColorPaletteName, "yellow");
    EXPECT_EQ(ChangingRoomState::get().outfitsColorized, 1);
    EXPECT_EQ(ChangingRoomState::get().outfitsUpgraded, 0);
    back();

    tap("Outfit1");
    // Crafting puts the new outfit on at once, which takes the first one off together with both of
    // its colour boosts.
    tap("CraftButton");
    EXPECT_FALSE(saved(0).isActive);
    EXPECT_TRUE(scripts<OutfitManager>()->getBoostedIdleTypeIdsForIdleType(IdleType::Floor).empty());
    EXPECT_TRUE(scripts<OutfitManager>()->getBoostedSCMElements().empty());
    back();

    tap("Outfit0");
    // The dye stayed with the outfit while it was not worn, and with nothing changed there is
    // nothing to confirm.
    EXPECT_EQ(text("SecondaryColorBoostText"), "+22.5%");
    EXPECT_TRUE(looksGrey("SelectColorButton"));
    tap("DefaultOutfitButton");
    // Confirming the default colours also puts the outfit back on, without a tap on SelectButton.
    tap("SelectColorButton");
    EXPECT_TRUE(saved(0).isActive && saved(0).primaryDefaultColorActive && saved(0).secondaryDefaultColorActive);
    EXPECT_EQ(saved(0).secondaryActiveColorPaletteName, "none");
    EXPECT_EQ(saved(0).primaryColor, rgb(0x000000));
}

TEST_F(Tailoring, UpgradesEndAtTheTopLevel) {
    // One level below the top, with so many cards that a grey button can only come from the level.
    openWorker(50'000, 14);
    tap("CraftButton");
    EXPECT_EQ(text("OutfitShadow/LevelText"), "Level 15");
    EXPECT_TRUE(looksGrey("CraftButton"));
    tap("CraftButton");
    EXPECT_EQ(text("MessageText"), "This outfit is at its highest level.");
    back();
    EXPECT_FALSE(isShown("NextFactorGO"));
    back();
    EXPECT_FALSE(isShown("Outfit0/Glow"));
}

TEST_F(Tailoring, ATrainOutfitIsCraftedInACityAndUsedUpCardsLeaveNoCell) {
    // One card of each kind, so crafting uses up the kinds it needs. Their cells disappear and the
    // later ones move up, which leaves Wool in cell 4 and no cell 5.
    own(1);
    startAt(*this, Progress::MidGame, "Icecream_City");
    revealAndTap("Tailoring");
    EXPECT_TRUE(isShown("Material5"));
    tap("Card06");
    tap("Outfit1");
    EXPECT_EQ(text("FactorText"), "+10% train output");
    tap("CraftButton");
    back();
    EXPECT_EQ(text("Material4/ContentBox/ContentTitle"), "Wool");
    EXPECT_FALSE(isShown("Material5"));
    restart(*this);
    EXPECT_EQ(OutfitManager::getActiveOutfitForIdleType(IdleType::Car)->outfitName, "TrainWorker");
}

TEST_F(Tailoring, TheTutorialLeadsToTheFirstOutfitAndStartsOverIfLeft) {
    own(1, 0, OutfitTutorialState::explainTailoring);
    start(camp(2, false));
    tap("TailoringButton");
    EXPECT_FALSE(canTap("Outfit0"));
    tap("ExplainTailoring/Button");
    // Only the outfit being taught moves the tutorial on: another one leaves the stage at 1, the
    // right one takes it to 2.
    tap("Outfit1");
    EXPECT_EQ(stage(), 1);
    back();
    tap("Outfit0");
    EXPECT_EQ(stage(), 2);
    back();
    // Left before the changing room's explanation was closed, the lesson does not resume on the
    // grid; it starts over when the tailoring menu is next opened. Left after that explanation, as
    // further down, the hand is back at once.
    EXPECT_FALSE(isShown("TutorialGameObjectsTailoring/Tut01"));
    back();

    tap("TailoringButton");
    EXPECT_TRUE(isShown("TutorialGameObjectsTailoring/Tut01"));
    tap("Outfit0");
    tap("ExplainTailoring/Button");
    EXPECT_TRUE(isShown("TutorialGameObjects/Tut01"));
    back();
    EXPECT_TRUE(isShown("TutorialGameObjectsTailoring/Tut01"));
    tap("Outfit0");
    tap("CraftButton");
    EXPECT_FALSE(isShown("Tut01"));
    EXPECT_EQ(OutfitAndRessourceSaveData::load()->outfitTutorialCounter, 4);

    // Once the floors are dressed it no longer starts over.
    back();
    back();
    // Winds the finished tutorial back by hand, to show that the worn outfit is what keeps it from
    // restarting.
    OutfitTutorialState::setOutfitTutorialStage(OutfitTutorialState::explainChangingRoom);
    tap("TailoringButton");
    EXPECT_EQ(stage(), 2);
    EXPECT_FALSE(isShown("Tut01") || isShown("ExplainTailoring"));
}

// An iron chest from the shop, opened first, holds no Worker's outfit but others: the tutorial teaches one of those.
TEST_F(Tailoring, AFirstIronChestLeadsToAnOutfitThatCanBeCrafted) {
    own(0, 0, OutfitTutorialState::explainTailoring);
    SavedGame save = camp(2, false);
    save.game.chestInfo = {.RareChests = 1};
    start(std::move(save));
    tap("ChestButton");
    tap("RareButton");
    tap("OpenChestButton");
    waitUntil([&] { return isShown("SkipButton"); }, 5, "the first card");
    while (isShown("SkipButton"))
        tapNow("SkipButton");
    tap("NewOutfitCraftable/TailoringButton");
    // A precondition: if the chest held the Worker's cards, the hand could rightly point at that
    // outfit and the test would prove nothing.
    ASSERT_FALSE(isShown("Outfit0/Glow")) << "the Worker's cards are not all there";
    tap("ExplainTailoring/Button");

    // Kept from here on, because the hand moves or vanishes in later steps while the taps still
    // need the outfit it first chose.
    const Handle<Object> lesson = tailoringHand();
    ASSERT_TRUE(lesson);
    EXPECT_TRUE(canTap(lesson->path()));
    EXPECT_TRUE(lesson->child("Glow")->isActive());
    tap("Outfit0");
    back();
    EXPECT_EQ(stage(), OutfitTutorialState::pointAtOutfit) << "the Worker's outfit is not the lesson";

    tap(lesson->path());
    tap("ExplainTailoring/Button");
    EXPECT_EQ(object("TutorialGameObjects").get<ChangingRoomTutorial>()->pointedAt().get(), &object("CraftButton"));
    EXPECT_TRUE(canTap("CraftButton"));
    back();
    tap("Outfit0");
    EXPECT_TRUE(looksGrey("CraftButton"));
    EXPECT_FALSE(isShown("TutorialGameObjects/Tut01")) << "no hand over a grey Craft button";
    back();
    tap(lesson->path());
    tap("CraftButton");
    EXPECT_FALSE(isShown("Tut01"));
    EXPECT_EQ(OutfitAndRessourceSaveData::load()->outfitTutorialCounter, OutfitTutorialState::done);
}

TEST_F(Tailoring, TheTutorialsHandWaitsForCardsAndFindsATrainOutfitThroughItsTab) {
    own(0, 0, OutfitTutorialState::pointAtOutfit);
    start(camp(2, false));
    tap("TailoringButton");
    // Without cards the hand stays away but the stage is kept, so the lesson can go on once cards
    // arrive.
    EXPECT_FALSE(isShown("TutorialGameObjectsTailoring/Tut01")) << "nothing can be crafted yet";
    tap("Outfit0");
    EXPECT_FALSE(isShown("TutorialGameObjects/ExplainTailoring"));
    EXPECT_EQ(stage(), OutfitTutorialState::pointAtOutfit);

    ownCardsFor("StationWorker", IdleType::Car);
    start(camp(2, false));
    tap("TailoringButton");
    // The taught outfit is in a tab that is not open, so the hand points at the tab first and at
    // the outfit only after that tab is chosen.
    EXPECT_EQ(tailoringHand().get(), &object("Card06"));
    tap("Card06");
    EXPECT_EQ(tailoringHand().get(), &object("Outfit0"));
    tap("Outfit0");
    EXPECT_EQ(stage(), OutfitTutorialState::explainChangingRoom);
}

// The tabs' words differ in length from language to language, and the cards lie close together: the hand keeps off
// the words, the other cards' pictures and the forge's button wherever it points.
TEST_F(Tailoring, TheTutorialsHandKeepsOffTheTabsWordsAndTheNeighboursPictures) {
    // Turns the hand's rotation into one of four directions, with borders at 135, 45 and -45
    // degrees: 90 is Right, -90 is Left, 0 is Up. The glove's parts are then laid out around the
    // hand's centre at its width.
    const auto glove = [&] {
        const Object& hand = object("TutorialGameObjectsTailoring/Tut01");
        const float turn = hand.childAt(0)->rotation();
        const Pointing direction = turn > 135   ? Pointing::Down
                                   : turn > 45  ? Pointing::Right
                                   : turn < -45 ? Pointing::Left
                                                : Pointing::Up;
        const Rect rest = hand.screenRect();
        return gloveOf(rest.centre(), rest.size.x, direction);
    };
    // Adds up the overlap of each glove part with the given area. Overlaps of 10 by 5 and 4 by 5
    // give 70.
    const auto covered = [&](const Rect& under) {
        float area = 0;
        for (const Rect& part : glove())
            if (const Rect both = part.intersection(under); !both.empty()) area += both.size.x * both.size.y;
        return area;
    };
    // A caption's box is roomier than its text, so the measured size of the text, centred in the
    // box, is used instead.
    const auto wordsOf = [&](const std::string& tab) {
        const Object& caption = object(tab).getInChildren<Label>()->object();
        const Rect room = caption.screenRect();
        const Vec2 ink = caption.get<Label>()->setting().size;
        return Rect{room.centre() - ink / 2, ink};
    };
    for (const char* language : {"Russian", "French", "German", "Chinese", "English"}) {
        SCOPED_TRACE(language);
        // Set before the game starts, so that the captions are laid out in this language.
        options.systemLanguage = language;
        // A train outfit, and the houses' tab chosen: the hand shows the train's tab, then its card.
        ownCardsFor("StationWorker", IdleType::Car);
        start(camp(2, false));
        tap("TailoringButton");
        ASSERT_EQ(tailoringHand().get(), &object("Card06"));
        // Less than 150, about a 12 by 12 square, passes as a mere touch.
        for (const char* tab : {"Card05", "Card06", "Card07"})
            EXPECT_LT(covered(wordsOf(tab)), 150) << tab;
        EXPECT_LT(covered(object("OpenForgeButton").screenRect()), 150);
        // Opening another tab makes the hand point at the train's tab again from a different
        // state, which must keep off the words as well.
        tap("Card07");
        for (const char* tab : {"Card05", "Card06", "Card07"})
            EXPECT_LT(covered(wordsOf(tab)), 150) << tab << " from the harbour's tab";
        tap("Card06");
        ASSERT_EQ(tailoringHand().get(), &object("Outfit0"));
        const Rect neighbour = object("Outfit1/ContentBox/OutfitImage").screenRect();
        // Only the middle three quarters of the picture in each direction count, so the glove may
        // reach over its margin.
        const Vec2 figure = neighbour.size * .75f;
        EXPECT_LT(covered({neighbour.centre() - figure / 2, figure}), 150);
    }
}

TEST_F(Tailoring, TheForgeIsPointedOutAndTakesCardsFromTheShelf) {
    // The arrow appears exactly when a kind reaches the 10 cards that one forging takes; 9 must
    // not be enough.
    for (const int cards : {9, 10}) {
        own(cards);
        start(camp(2, false));
        tap("TailoringButton");
        EXPECT_EQ(isShown("ForgeTutArrow"), cards == 10);
        back();
    }
    // Asks the tailoring menu to open with the forge showing. The request is used up on opening,
    // so it goes back to 0 and no tap on OpenForgeButton is needed. The 10 cards of the last round
    // are still held.
    Preferences::setInt("OpenForgeContent", 1);
    tap("TailoringButton");
    EXPECT_EQ(Preferences::getInt("OpenForgeContent"), 0);
    tap("GotItButton");
    tap("Card03");
    tap("Material2");
    tap("ForgeButton");
    EXPECT_LT(held(Material::CarrotPowder), 10);
    // Title and amount are joined because either may change: the cell can show a smaller amount,
    // or another card that has moved up into it.
    EXPECT_NE(text("Material2/ContentBox/ContentTitle") + text("Material2/ContentBox/TotalAmount"), "Carrot Powder10x");
    tap("CloseForgeButton");
    EXPECT_TRUE(canTap("Outfit0"));
}

} // namespace
} // namespace quorrin
