/*
 * Lays out the loading panel in layers: a common sky, one hidden group for each destination, then
 * the tip card and the bar. Each group carries its scene name, and showLoadingPanel reveals the
 * one whose name equals the destination it is given. The tip and the progress are filled in there
 * too, so the child names used here have to stay in step with it.
 */
#include "core/switching/loading_panel_scene.hpp"

#include "core/state/game_manager.hpp"
#include "production/hub/idle_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// The length of this list sets how many groups are built. A new id also needs a picture of that
// name under maps/landmarks.
constexpr const char* destinationIds[] = {"A1", "B1", "D1", "E1", "F1", "Choclate_City",
                                          "A2", "B2", "D2", "E2", "F2", "Icecream_City"};
constexpr int aboveEverything = 1000;

constexpr BoxStyle chocolateSky{rgb(0x4fb4f0), rgb(0xfff1d6)};
constexpr BoxStyle iceCreamSky{rgb(0x9f8fe8), rgb(0xd9fbf0)};

Layout sky(const BoxStyle& colours) {
    return box("", colours,
               {image("maps/markers/cloud1").width(340).at(190, 210).moving(motion::bob({30, 0}, 5)),
                image("maps/markers/cloud2").width(300).at(900, 620),
                image("maps/markers/cloud3").width(260).at(130, 800)})
        .fill();
}

// Takes the scene name, not the id; the two cities have text keys of their own.
Caption nameOfDestination(const std::string& sceneName) {
    if (sceneName == "Choclate_City") return Text{"LoadingChocolateCity"};
    if (sceneName == "Icecream_City") return Text{"LoadingIcecreamCity"};
    return IdleManager::getSceneNames(sceneName);
}

// Index 7 is "B2": locationOf puts it in Location2, so it gets the ice cream sky and the picture
// maps/landmarks/B2.
Layout destination(int index) {
    const std::string id = destinationIds[index];
    const std::string sceneName = GameManager::getSceneNameFromSceneId(id);
    return group(sceneName, {sky(locationOf(id) == Location::Location2 ? iceCreamSky : chocolateSky),
                             image("maps/landmarks/" + id).width(800).at(540, 660).moving(motion::bob({0, 14}, 2)),
                             label("DestinationName", nameOfDestination(sceneName), theme::outlined.sized(92))
                                 .size(960, 130)
                                 .at(540, 1130)})
        .hidden();
}

// TipText starts empty because a random tip is set whenever the panel is shown.
Layout tipCard() {
    return card("Tip",
                {label("TipTitle", Text{"LoadingTip"}, theme::heading.sized(48)), paragraph("TipText", "").height(170)})
        .width(920);
}

Layout loadingBar() {
    return progressBar("LoadingBar", "LoadingBarForeground")
        .size(920, 88)
        .holding({label("LoadingBarText", "0 %", theme::outlined)});
}

} // namespace

// The chocolate sky lies beneath all groups and remains as the backdrop when no group matches.
Layout loadingPanel() {
    return group("LoadingPanel", {sky(chocolateSky)})
        .holding(repeat(std::size(destinationIds), destination))
        .holding({tipCard().at(540, 1420), loadingBar().at(540, 1720)})
        .blocksInput()
        .sortingOrder(aboveEverything)
        .hidden();
}

} // namespace quorrin
