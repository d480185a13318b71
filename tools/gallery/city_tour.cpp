/*
 * Photographs the chocolate and ice cream cities at three points of progress, and on their own the
 * lessons that teach the city. tourCity starts a new, a growing and a late save in turn within one
 * game, and pictureTown takes the whole town in the last of them. The taps form one chain: a panel
 * has to be open before its buttons can be found, and closed again before the next part of the
 * town is reached. The GalleryTour constants enter themselves in the table of tours as the program
 * starts.
 */
#include "city/buildings/building_tables.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "gallery.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// Needs a started city, as the scroll view is looked up in it. The view goes to its zero offset
// for the north and to its largest offset for the south, so what lies between shows only as far as
// the screen is tall. The north rests 40 seconds, the south the default half second.
void pictureTown(Gallery& game, const std::string& name) {
    ScrollView& view = *find<ScrollView>("CityView");
    view.setOffset({});
    game.picture(name + "_north", 40);
    view.setOffset(view.maxOffset());
    game.picture(name + "_south");
}

void tourCity(Gallery& game, const std::string& city, const std::string& name) {
    const Location location = locationOf(city);
    SavedGame fresh(game, Progress::TutorialDone, city);
    fresh.buildCity(location, 1, 0, 1);
    fresh.start();
    game.picture(name + "_new", 5);
    game.revealAndTap("Townhall");
    game.tap("FoodButton");
    game.picture(name + "_town_hall_empty");

    startAt(game, Progress::MidGame, city);
    game.picture(name + "_growing", 20);
    game.tap("BottomLeft/Food");
    game.picture(name + "_food_info");
    game.tap("GoThereButton");
    game.tap("12Hours");
    game.tap("FillButton");
    game.tap("24Hours");
    game.picture(name + "_building");
    game.back();
    game.revealAndTap("Townhall");
    game.picture(name + "_town_hall");
    game.back();

    SavedGame built(game, Progress::LateGame, city);
    built.city(location).happiness = 10;
    built.start();
    game.revealAndTap("Observatory/LockedPanel/UnlockWithCashButton");
    // The same entertainment goes by a name that depends on the city, so the path is put together
    // from its entry in the table and the location.
    game.revealAndTap(std::string("Entertainments/") + entertainmentTerms[2].nameIn(location));
    game.tap("FillButton");
    game.back();
    pictureTown(game, name + "_built");
    game.revealAndTap("Townhall");
    game.tap("EntertainmentButton");
    game.picture(name + "_town_hall_top_level");
    game.back();
    game.tap("BottomLeft/Entertainment");
    game.picture(name + "_entertainment_info");
}

const GalleryTour cities("city", [](Gallery& game) {
    tourCity(game, chocolateCityName, "city_chocolate");
    tourCity(game, icecreamCityName, "city_icecream");
});

const GalleryTour tutorial("city_tutorial", [](Gallery& game) {
    // Counting from 10 gives the numbers two digits, so the files sort in the order of the
    // lessons. The first listen writes 10_house_speech and 11_house_hint, and the Bakery then
    // takes 14 to 19.
    int count = 10;
    const auto picture = [&](const std::string& name, double restSeconds = .7) {
        game.picture("city_tutorial_" + std::to_string(count++) + "_" + name, restSeconds);
    };
    const auto listen = [&](const std::string& topic) {
        game.waitUntil([&] { return game.isShown("ZezoTutorialPanel"); });
        picture(topic + "_speech");
        // A speech may have any number of pages, so this taps on until the button is gone; the
        // step button comes after the last page.
        while (game.isShown("NextTextButton"))
            game.tap("NextTextButton");
        game.tap("NextStepButton");
        // Time for the view to glide on to the next building.
        picture(topic + "_hint", 2.5);
    };
    const auto buildAndFill = [&](const std::string& building) {
        listen("build_" + building);
        game.tap(building + "/LockedPanel/UnlockWithCashButton");
        listen("open_" + building);
        game.wait(1);
        game.tap(building);
        picture("choose_" + building);
        game.tap("4Hours");
        picture("fill_" + building);
        game.tap("FillButton");
        game.tap("ExitButton");
    };

    SavedGame save(game, Progress::TutorialDone, chocolateCityName);
    save.buildCity(Location::Location1, 1, 0, 1);
    save.game.cityTutorialStage = -1;
    save.game.savedCandies = 50'000;
    save.start();
    listen("house");
    game.tap("House (1)/LockedPanel/UnlockWithCashButton");
    listen("machine");
    game.tap("SuperCandyMachine");
    game.tap("UnlockButton");
    game.tap("ExitButton");
    buildAndFill("Bakery");
    buildAndFill("Cinema");
    listen("map");

    SavedGame later(game, Progress::MidGame, chocolateCityName);
    later.buildCity(Location::Location1, 6, 1, 1);
    later.buildScene("A1", 30, 119, true);
    later.game.cityTutorialStage = 16;
    later.start();
    listen("town_hall");
    game.tap("Townhall");
    game.tap("ExitButton");
    picture("park");
    game.revealAndTap("Park/LockedPanel/UnlockWithCashButton");
    picture("house_level");
    // The same save is started again, so the city and the scene built for stage 16 carry over
    // while the stage moves on to 19. The preferences are emptied first, so none that were set on
    // this save reach the second start.
    later.game.cityTutorialStage = 19;
    later.preferences = Json::object();
    later.start();
    listen("observatory");
});

} // namespace
} // namespace quorrin
