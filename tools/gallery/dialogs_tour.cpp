/*
 * Photographs the dialogs that open over a running game: the welcome after a break, the notices of
 * what is lacking, and the congratulations. Each tour starts a save, puts in place the values that
 * a dialog is to show, and then opens it. photograph does the opening and closing for dialogs that
 * need no other tap; the others are waited for and tapped by hand.
 */
#include "core/congratulations/congratulations_manager.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "gallery.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// Lays the scene over the current one, waits until it is there, and goes back after the picture,
// so the next call starts from the same place. The caller has to set what the scene shows
// beforehand.
void photograph(Gallery& game, const std::string& scene, const std::string& picture) {
    scripts<SceneChangeManager>()->LoadSceneAdditive(scene);
    game.waitForScene(scene);
    game.picture(picture, 1);
    game.back();
}

const GalleryTour welcomeBack("welcome_back", [](Gallery& game) {
    for (const std::string place : {"Icecream_City", "A1"}) {
        startAt(game, Progress::MidGame, place);
        scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
        game.away(3725);
        game.waitForScene("WelcomeBackScene");
        game.picture("welcome_back_" + place, 2);
        game.tap("ButtonX1");
    }
    // The update notes are awaited after the second welcome has been closed, not inside the loop.
    game.waitForScene("UpdateScene");
    game.picture("update_notes");
});

const GalleryTour shortages("shortages", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    Preferences::setInt("RodiveNeeded", 900);
    Preferences::setString("RequirementMissing", "School");
    // One word gives both names: "Cash" opens the scene NotEnoughCash and writes short_of_Cash.
    for (const std::string lack : {"Cash", "Diamonds", "Rodive", "SuperCandies", "InhabitantSpaces"})
        photograph(game, "NotEnough" + lack, "short_of_" + lack);
    photograph(game, "MissingRequirement", "short_of_building");
    // While the tutorial is on its way to the city, a hand points there.
    scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughSuperCandies");
    // The hand belongs to the new scene, so it can be looked up only once that scene has loaded.
    game.waitForScene("NotEnoughSuperCandies");
    game.object("CityButton/TutArrow").show();
    game.picture("short_of_SuperCandies_in_tutorial", 1);
    game.back();
    MessageSceneController::startMessageScene(
        *scripts<SceneChangeManager>(), ScriptTexts::Localize("No_previous_user_found_who_registered_with_same_Id"));
    game.waitForScene("MessageScene");
    game.picture("message", 1);
    game.tap("OKButton");

    // A second start, this time in the city, where the same notice is pictured again under a name
    // of its own.
    startAt(game, Progress::MidGame, "Choclate_City");
    Preferences::setInt("RodiveNeeded", 900);
    photograph(game, "NotEnoughRodive", "short_of_Rodive_in_city");
});

const GalleryTour congratulations("congratulations", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    const Handle<CongratulationsManager> rewards = scripts<CongratulationsManager>();
    // The manager holds what the next congratulations show, so each of these calls comes before
    // its photograph and replaces the one before. The card has a setter and a scene of its own.
    rewards->setCongratulationsInfo("chest", "golden chest", 0);
    photograph(game, "Congratulations", "congratulations_chest");
    rewards->setCongratulationsInfo("Scene_B1", "Boost2", 0);
    photograph(game, "Congratulations", "congratulations_scene");
    rewards->setZezoCongratulationsInfo(ScriptTexts::Localize("CoffeeBeans"), "collectibles/cards/Rare",
                                        "collectibles/materials/CoffeeBeans");
    photograph(game, "CongratulationZezoCard", "congratulations_card");
});

} // namespace
} // namespace quorrin
