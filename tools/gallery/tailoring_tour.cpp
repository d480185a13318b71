/*
 * Three tours of the tailoring screens, each with its own stock of cards. Each boots the game,
 * saves the cards and only then starts a saved game, so the stock is in place before the tailoring
 * screen opens. The first goes through crafting, dyeing and the forge with a mixed stock. The
 * other two follow the lesson's hand, once from an opened chest and once from cards chosen to suit
 * a single outfit.
 */
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "gallery.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour tailoring("tailoring", [](Gallery& game) {
    game.boot();
    OutfitAndRessourceSaveData save;
    // The amounts go by position in Ressource::catalogue(), the order that the train lesson below
    // computes its indexes in, so the fourth kind has 96 cards.
    save.savedAmountOfRessources = {0, 2, 14, 96, 1, 0, 3, 8, 80, 1, 2, 0, 4, 120, 12, 0, 1, 5, 75, 9};
    save.save();
    startAt(game, Progress::MidGame);

    game.tap("TailoringButton");
    game.picture("tailoring_explanation");
    game.tap("ExplainTailoring/Button");
    game.picture("tailoring");
    game.tap("Card06");
    game.picture("tailoring_train");
    game.tap("Card07");
    game.picture("tailoring_harbour");
    game.tap("Card05");
    game.tap("Outfit0");
    game.tap("ExplainTailoring/Button");
    game.picture("changing_room_locked");
    // Three crafts pass without a picture. The fourth, after a pause, is the one caught as it
    // levels up.
    for (int level = 1; level <= 3; ++level)
        game.tap("CraftButton");
    game.wait(2);
    game.tap("CraftButton");
    game.picture("changing_room_level_up", .4);
    game.wait(2);
    game.picture("changing_room_upgraded");
    game.tap("PrimaryColorButton");
    game.tap("PrimaryColorScrollView/Color2/Button");
    game.tap("SecondaryColorButton");
    game.picture("changing_room_palette");
    game.tap("SecondaryColorScrollView/Color1/Button");
    game.tap("SelectColorButton");
    game.picture("changing_room_dyed", .4);
    game.back();
    game.tap("Card04");
    game.tap("OpenForgeButton");
    game.tap("GotItButton");
    game.tap("Material3");
    game.picture("tailoring_forge");
    game.tap("ForgeButton");
    game.picture("tailoring_forge_working");
    game.tap("TimeReduceWithDiamondsButton");
    game.picture("tailoring_forge_ready", 1);
    game.tap("CollectButton");
    game.back();
    game.picture("outfit_at_work");
});

// A first chest that is not the wooden one: the lesson leads to an outfit that its cards can make.
const GalleryTour tailoringLesson("tailoring_lesson", [](Gallery& game) {
    game.boot();
    OutfitAndRessourceSaveData cards;
    // One zero for each kind gives the list its full length while leaving the player without a
    // card, so what can be crafted later comes from the chest.
    cards.savedAmountOfRessources.assign(Ressource::kindCount, 0);
    cards.savedOutfitData = OutfitCatalogue::completed({});
    cards.save();
    SavedGame save(game, Progress::TutorialDone);
    save.buildScene("A1", 2, 0, false);
    save.preferences.set("ManagerInfo", 1);
    save.game.chestInfo = {.RareChests = 1};
    save.start();

    game.tap("ChestButton");
    game.tap("RareButton");
    game.tap("OpenChestButton");
    // Without this wait the loop below could look before the first card is up, find no button and
    // end at once. The loop itself needs no count of cards, as it taps for as long as the button
    // is shown.
    game.waitUntil([&] { return game.isShown("SkipButton"); }, 10, "the first card");
    while (game.isShown("SkipButton"))
        game.tapNow("SkipButton");
    game.picture("tailoring_lesson_banner", 1);
    game.tap("NewOutfitCraftable/TailoringButton");
    game.tap("ExplainTailoring/Button");
    game.picture("tailoring_lesson_hand");
    // A player who wanders to another kind is led back by its tab.
    game.tap("Card07");
    game.picture("tailoring_lesson_back");
    game.tap("Card05");
    // The card's path is asked of the lesson, so the tap follows the hand to whichever outfit it
    // chose. The hand must be pointing at something by now.
    game.tap(game.object("TutorialGameObjectsTailoring").get<TailoringTutorial>()->pointedAt()->path());
    game.tap("ExplainTailoring/Button");
    game.picture("tailoring_lesson_craft");
});

// Cards for a train driver and for nothing in the houses: the hand leads to the train's tab first, beside the
// fabrics on the shelf above.
const GalleryTour tailoringLessonTrain("tailoring_lesson_train", [](Gallery& game) {
    game.boot();
    OutfitAndRessourceSaveData cards;
    cards.savedAmountOfRessources.assign(Ressource::kindCount, 0);
    using enum Ressource::Material;
    // Each material is turned into its index in the catalogue, the distance from the beginning to
    // the entry found, and gets one card. A material added here must be in the catalogue, or the
    // index would lie past the last entry.
    for (const Ressource::Material kind : {Linen, SilverButton, CarrotPowder, Saffron, Hemp, Wool})
        cards.savedAmountOfRessources[std::ranges::find(Ressource::catalogue(), kind, &Ressource::material) -
                                      Ressource::catalogue().begin()] = 1;
    cards.savedOutfitData = OutfitCatalogue::completed({});
    cards.save();
    startAt(game, Progress::MidGame);
    game.tap("TailoringButton");
    game.tap("ExplainTailoring/Button");
    game.picture("tailoring_lesson_train_tab");
    game.tap("Card07");
    game.picture("tailoring_lesson_train_tab_from_harbour");
    game.tap("Card06");
    game.picture("tailoring_lesson_train_card");
});

} // namespace
} // namespace quorrin
