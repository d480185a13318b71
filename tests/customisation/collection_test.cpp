/*
 * Plays the card and outfit collection through its managers and its save file: buying chests,
 * paying for outfits, wearing them, and loading files that are short or damaged. Cards, outfits
 * and the forge share one file, so a save made for one must keep the others. Several tests
 * therefore write that file before anything reads it, or kill and boot the game so that later
 * answers can only come from what was stored. The last tests check tables, names and pictures,
 * mostly without entering a scene.
 */
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/names/name_generator.hpp"
#include "customisation/outfits/all_outfit_colors.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/graphics/sprite_sheets.hpp"
#include "platform/scene/layout.hpp"
#include "quests/story/quest_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using Chest = Ressource::RarityType;
using Material = Ressource::Material;

const std::string saveFile = "OutfitsAndRessources_save.json";
// Short and damaged on purpose: two amounts, one of them negative, two outfits that are both
// active, a level of 99 and a palette called plaid. The forge fields are whole and must survive.
const std::string busyGame = R"({"savedAmountOfRessources": [7, -2], "outfitTutorialCounter": 1,
    "savedOutfitData": [
        {"outfitName": "Santa", "isUnlocked": true, "isActive": true},
        {"outfitName": "Miner", "isUnlocked": true, "isActive": true, "level": 99,
         "primaryActiveColorPaletteName": "plaid", "primaryDefaultColorActive": false}],
    "forgeStartTimeTicks": 640000000000000001, "timeToWaitTicks": 3600, "forgeStage": 2, "forgeRarity": 3})";

class Collection : public GameTest {
protected:
    void enterScene() { show(group({group("Scripts").with<OutfitManager>().with<ChestManager>()})); }
    static RessourceManager& cards() { return RessourceManager::getInstance(); }
    static OutfitManager& outfits() { return *scripts<OutfitManager>(); }

    // The name must belong to a listed outfit, because the search result is dereferenced directly.
    // The pointer shares the manager's own object, so changes made through it reach the game.
    static std::shared_ptr<Outfit> outfit(std::string_view name) {
        return *std::ranges::find(outfits().getAllOutfits(), name,
                                  [](const auto& o) -> std::string_view { return o->outfitName; });
    }
    // Skips unlocking and paying by writing the fields itself. Both default flags are cleared so
    // that the named palettes count, and the outfit is handed over only once it is complete.
    static void equip(std::string_view name, const char* primary, const char* secondary) {
        const auto chosen = outfit(name);
        chosen->isUnlocked = chosen->isActive = true;
        chosen->primaryActiveColorPaletteName = primary;
        chosen->secondaryActiveColorPaletteName = secondary;
        chosen->primaryDefaultColorActive = chosen->secondaryDefaultColorActive = false;
        OutfitManager::setActiveOutfitForIdleType(chosen->oufitForType, chosen);
    }
};

TEST_F(Collection, TheWoodenChestIsSavedAndPaysForTheFirstOutfit) {
    enterScene();
    EXPECT_FALSE(OutfitManager::canAffordNextStep(*outfit("CommonWorker")));
    cards().buyChest(Chest::Wooden);

    const Json file = fileJson(saveFile);
    // ElementsAre also fixes the order of the fields in the file.
    EXPECT_THAT(file.keys(), ElementsAre("savedAmountOfRessources", "savedOutfitData", "outfitTutorialCounter",
                                         "forgeStartTimeTicks", "timeToWaitTicks", "forgeVideosWatched", "forgeStage",
                                         "forgeRarity"));
    // The list has an entry for every material, zeros included; this chest added four cards, one
    // each at positions 3, 8, 13 and 18.
    EXPECT_EQ(file["savedAmountOfRessources"].dump(), "[0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0]");
    EXPECT_EQ(file["savedOutfitData"].size(), 18);

    // After the restart the cards can only come from the file.
    kill();
    boot();
    enterScene();
    EXPECT_TRUE(OutfitManager::canAffordNextStep(*outfit("CommonWorker")));
    // A payment is all or nothing: when it is refused, the one Hemp that is owned must not be
    // taken.
    EXPECT_FALSE(cards().spend({Material::Hemp, Material::Silk}, 1));
    EXPECT_EQ(cards().amountOf(Material::Hemp), 1);
}

TEST_F(Collection, EachSeasonalChestPaysForItsOutfit) {
    enterScene();
    for (Chest chest : {Chest::Santa, Chest::Reindeer, Chest::Nutcracker}) {
        // The chest's name is also the outfit's name. The temporary pointer is gone after this
        // line, so the reference relies on the manager's list to keep the outfit alive.
        const Outfit& seasonal = *outfit(nameOf(chest));
        cards().buyChest(chest);
        EXPECT_TRUE(cards().spend(
            OutfitManager::getRessourcesNeededForOutfitName(seasonal.outfitName, seasonal.oufitForType), 1));
    }
}

TEST_F(Collection, AShortOrDamagedFileIsCompleted) {
    writeFile(saveFile, busyGame);
    enterScene();
    EXPECT_EQ(cards().amountOf(Material::IndigoPlant), 7);
    // The stored -2 is raised to 0, while the valid 7 before it is kept.
    EXPECT_EQ(cards().amountOf(Material::CoffeeBeans), 0);
    EXPECT_EQ(outfits().getAllOutfits().size(), 18u);

    const auto worn = OutfitManager::getActiveOutfitForIdleType(IdleType::Floor);
    // Only one outfit per kind can be worn. Of the two marked active, Miner, the later entry,
    // stays on and Santa loses its mark.
    ASSERT_EQ(worn, outfit("Miner"));
    EXPECT_FALSE(outfit("Santa")->isActive);
    // Level 99 is cut to 15, a top level that LevelsEndWhereTheirTablesDo also checks.
    EXPECT_EQ(worn->level, 15);
    EXPECT_TRUE(outfits().getBoostedIdleTypeIdsForIdleType(IdleType::Floor).empty());
    // The file holds a counter of 1, so the stage is more than the stored number.
    EXPECT_EQ(OutfitTutorialState::getOutfitTutStage(), 4);
}

TEST_F(Collection, ASaveKeepsTheForgeAndTheOutfitsThatNobodyHasLookedAt) {
    writeFile(saveFile, busyGame);
    // No OutfitManager is in this scene, so nothing here asks for the outfits before buying the
    // chest triggers a save.
    show(group({group("Scripts")}));
    cards().buyChest(Chest::Common);
    const Json file = fileJson(saveFile);
    // Needs true 64-bit integers. Near this size doubles lie 128 apart, so passing through one
    // would turn the final 1 into 0.
    EXPECT_EQ(file["forgeStartTimeTicks"].asInt64(), 640000000000000001);
    EXPECT_EQ(file["forgeStage"].asInt64(), 2);
    EXPECT_TRUE(file["savedOutfitData"][0]["isUnlocked"].asBool());
}

TEST_F(Collection, NothingOfTheOldGameOutlivesARestore) {
    writeFile(saveFile, busyGame);
    enterScene();
    // Loads the old forge state first; without this, the stage of 1 expected below would not prove
    // that a reload resets it.
    ASSERT_EQ(ForgeState::get().forgeStage, 2);

    // Replaces the file behind the running managers. They go on with the old state until Reload
    // reads it again.
    SaveLoadManager::SaveJSon(FileType::OutfitsAndRessources, R"({"savedAmountOfRessources": [1]})");
    cards().Reload();
    // The restored list has one entry and is filled up to 20, which is reported as an error.
    expectError("RessourceList has now 20 entries!");
    EXPECT_EQ(cards().amountOf(Material::IndigoPlant), 1);
    EXPECT_EQ(ForgeState::get().forgeStage, 1);
    EXPECT_EQ(OutfitManager::getActiveOutfitForIdleType(IdleType::Floor), nullptr);
    EXPECT_FALSE(outfit("Miner")->isUnlocked);
}

TEST_F(Collection, ColoursBoostStatsAndMachineAfterARestart) {
    enterScene();
    equip("CaptainGoldTooth", "gold", "blue");
    equip("Conductor", "green", "blue");
    equip("Captain", "yellow", "lightGold");
    // The test makes no save of its own, so wearing an outfit has to be enough for it to survive
    // the restart.
    kill();
    boot();
    enterScene();

    using enum IdleTypeIds;
    using Stats = OutfitManager::StatFactors;
    EXPECT_EQ(outfits().getBoostedIdleTypeIdsForIdleType(IdleType::Floor),
              (Stats{{EARN_TIME, 101}, {LEVEL_UP_COST, 101}, {CAPACITY, 101}, {MOVE_TIME, 101}}));
    EXPECT_EQ(outfits().getBoostedIdleTypeIdsForIdleType(IdleType::Car), (Stats{{LOAD_SPEED, 1.4}, {CAPACITY, 1.4}}));
    EXPECT_EQ(outfits().getBoostedIdleTypeIdsForIdleType(IdleType::Base), (Stats{{LOAD_SPEED, 1.45}}));
    using enum scmElementsForOutfits;
    // Factors for the same element are multiplied, 11 * 1.55 = 17.05, while ALL_ELEMENTS keeps an
    // entry of its own and is not worked into the others.
    EXPECT_EQ(outfits().getBoostedSCMElements(),
              (OutfitManager::MachineFactors{{ASSEMBLY_LINE, 11 * 1.55}, {ALL_ELEMENTS, 2}}));

    // Miner has no palette chosen, so the floor's stats empty and its factor 11 goes too. The 1.55
    // from another kind's outfit must remain.
    outfits().setColorBoostsAfterOutfitChange(IdleType::Floor, *outfit("Miner"));
    EXPECT_TRUE(outfits().getBoostedIdleTypeIdsForIdleType(IdleType::Floor).empty());
    EXPECT_EQ(outfits().getBoostedSCMElements().at(ASSEMBLY_LINE), 1.55);
}

TEST_F(Collection, LevelsEndWhereTheirTablesDo) {
    const std::tuple<RarityType, int, float, int> tops[] = {{RarityType::Common, 15, 5, 2000},
                                                            {RarityType::Rare, 17, 5, 3332},
                                                            {RarityType::Epic, 16, 50, 1000},
                                                            {RarityType::Legendary, 15, 500, 250}};
    for (const auto& [rarity, level, factor, lastPrice] : tops) {
        EXPECT_EQ(OutfitManager::topLevel(rarity), level);
        EXPECT_EQ(OutfitManager::getFactor4RarityAndLevel(rarity, level), factor);
        // A price is filed under the level being left: for Common, level 14 holds the 2000 that
        // lead to 15.
        EXPECT_EQ(OutfitManager::getNeededRessources4RarityAndLevel(rarity, level - 1), lastPrice);
    }
    // One level past the table gives a factor of 0 and an error, not the last valid factor.
    EXPECT_EQ(OutfitManager::getFactor4RarityAndLevel(RarityType::Common, 16), 0);
    expectError("getFactor4RarityAndLevel(Common, 16 not handled");
}

TEST_F(Collection, EveryCardOutfitAndColourHasItsNameAndPicture) {
    for (const Ressource& card : Ressource::catalogue()) {
        EXPECT_TRUE(ScriptTexts::HasKey(nameOf(card.material)));
        EXPECT_TRUE(SpriteSheets::sizeOf(OutfitManager::getRessourceSpriteByMaterial(card.material)));
        EXPECT_TRUE(SpriteSheets::sizeOf(OutfitManager::getContentSpriteByRarityType(card.rarity)));
    }
    for (const auto& entry : OutfitCatalogue::entries()) {
        EXPECT_TRUE(ScriptTexts::HasKey(entry.name)) << entry.name;
        EXPECT_TRUE(SpriteSheets::sizeOf(OutfitManager::getSpriteForOutfitByNameAndIdletype(entry.name, entry.kind)));
        // Primary and secondary colours come from separate lists, so both are walked for each
        // outfit.
        for (bool secondary : {false, true})
            for (const auto& [name, color] : AllOutfitColors::getColorsForOutfit(entry.rarity, secondary))
                EXPECT_TRUE(ScriptTexts::HasKey(name)) << name;
    }
}

TEST_F(Collection, AnyChestCountsAsCommonOnlyWhileTheStoryAsksForOne) {
    enterScene();
    ChestManager& chests = *scripts<ChestManager>();
    chests.initFromChestInfo({.CommonChests = 0, .RareChests = 2, .QuestCounterForOpeningDifferentChests = {}});
    chests.removeRareChest();
    // Opening a chest outside that quest leaves the list empty.
    EXPECT_THAT(chests.getChestInfo().QuestCounterForOpeningDifferentChests, ElementsAre());

    // Returned by reference, so the test can move the story on directly.
    QuestManager::storyQuestCounterChocolate() = 6;
    chests.removeRareChest();
    // The opened chest is rare but counts in the first place, and the empty list has grown to four
    // entries.
    EXPECT_THAT(chests.getChestInfo().QuestCounterForOpeningDifferentChests, ElementsAre(1, 0, 0, 0));
    EXPECT_FALSE(chests.hasAnyChest());
}

TEST_F(Collection, ManagersGetAForenameAndASurname) {
    // Line ends of either kind and blank lines must not become names. With one name in each list,
    // the random choice has a single outcome.
    EXPECT_EQ(NameGenerator("\r\nPim\r\n\r\n", "Treacle\n").CreateRandomNameImpl(), "Pim Treacle");
    EXPECT_THAT(NameGenerator::CreateRandomName(), testing::MatchesRegex("[A-Za-z]+ [A-Za-z]+"));
}

} // namespace
} // namespace quorrin
