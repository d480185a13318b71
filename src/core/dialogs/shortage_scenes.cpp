/*
 * Builds the layouts of the shortage dialogs. Each scene hands its topic, picture and rows of
 * buttons to `shortage`, which wraps them in a common frame, and then attaches the controller that
 * answers the taps. The controllers find their labels, pictures and buttons by the object names
 * set here, so a name has to change in both places.
 */
#include "core/dialogs/shortage_scenes.hpp"

#include "core/dialogs/shortage_panels.hpp"
#include "core/state/game_manager.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

bool isOnIce() {
    return GameManager::getCurrentLocation() == Location::Location2;
}

// `go` points to a virtual method, so a tap runs the override of the controller attached to the
// scene, such as its own `GoToShop`.
Layout way(const char* name, const char* textKey, const char* icon, void (ShortagePanel::*go)()) {
    return textButton(name, Text{textKey}, theme::blue, icon).fillWidth().height(146).onClick(go);
}

Layout toShop() {
    return way("ShopButton", "Shop", "icons/shop", &ShortagePanel::GoToShop);
}

Layout toMap() {
    return way("MapButton", "Map", "icons/map", &ShortagePanel::GoToMap);
}

Layout toCity() {
    return way("CityButton", "ShortageToCity", "icons/city", &ShortagePanel::GoToCity);
}

// The hand starts hidden, and `NotEnoughSuperCandiesController::onStart` decides whether it shows.
Layout toCityWithTutorialHand() {
    return toCity().holding({pointer("TutArrow", Pointing::Left).anchor(Anchor::Right, 10, 0).hidden()});
}

Layout later() {
    return textButton("LaterButton", Text{"ShortageLater"}, theme::blue)
        .size(300, 146)
        .onClick(&ShortagePanel::CloseScene);
}

Layout sideBySide(Layout left, Layout right) {
    return row({std::move(left), std::move(right)}).gap(24).fillWidth();
}

/// The texts are `<topic>Title` and `<topic>Text`.
Layout shortage(const std::string& topic, Layout picture, Layouts below, std::string exitButton = "Exit") {
    // The topic "ShortOfCash" gives the keys "ShortOfCashTitle" and "ShortOfCashText".
    Layouts content{std::move(picture), paragraph("InfoText", Text{topic + "Text"})};
    content.insert(content.end(), below.begin(), below.end());
    const Layout panel =
        dialog("Background", Text{topic + "Title"}, content, {.exitButton = std::move(exitButton), .gap = 30});
    // The inner group keeps this name for every topic, because the exit button paths of the
    // controllers begin with it.
    return group({group("NotEnoughCoinsPanel", {panel})});
}

// `name` must equal a value of "RequirementMissing", since the controller uses it both to find the
// column and to decide whether to show it.
Layout requiredBuilding(const char* name, const std::string& sprite, const char* textKey) {
    return column(name, {pictureWell("Picture", sprite).size(560, 440), label("Name", Text{textKey}, theme::heading)})
        .hidden();
}

} // namespace

Layout notEnoughCashScene() {
    // "Money" gets its final sprite in the controller's `onStart`, by location; the exit name
    // matches that controller's own path.
    return shortage("ShortOfCash", vignette("Money", "notEnoughCash"), {sideBySide(later(), toShop())}, "ExitButton")
        .with<NotEnoughCoinsPannelController>();
}

Layout notEnoughDiamondsScene() {
    return shortage("ShortOfDiamonds", vignette("Picture", "notEnoughDiamonds"), {sideBySide(later(), toShop())})
        .with<NotEnoughDiamondsController>();
}

Layout notEnoughRodiveScene() {
    const Layout count = band("", {priceTag("NeededRodive", "icons/rodive", theme::heading.colored(theme::loss))});
    return shortage("ShortOfRodive", vignette("Picture", "notEnoughRodive"),
                    {count, toMap(), sideBySide(toCity(), toShop())})
        .with<NotEnoughRodiveController>();
}

Layout notEnoughSuperCandiesScene() {
    return shortage("ShortOfSuperCandies",
                    vignette("Picture", isOnIce() ? "notEnoughSuperCandiesIce" : "notEnoughSuperCandies"),
                    {toCityWithTutorialHand(), sideBySide(toMap(), toShop())})
        .with<NotEnoughSuperCandiesController>();
}

// Shares the controller of the super candies scene, so it needs the "CityButton" and "TutArrow"
// that its `onStart` looks up.
Layout notEnoughInhabitantSpacesScene() {
    return shortage("ShortOfHomes", vignette("Picture", "notEnoughLivingSpace"),
                    {sideBySide(later(), toCityWithTutorialHand())})
        .with<NotEnoughSuperCandiesController>();
}

Layout missingRequirementScene() {
    // On ice the pictures and texts change, but the objects stay "Park" and "School", so the
    // controller's lookup works in both places.
    const std::string sheet = isOnIce() ? "city/icecream/" : "city/chocolate/";
    const Layout buildings = column({requiredBuilding("Park", sheet + "special0", isOnIce() ? "IcePark" : "Park"),
                                     requiredBuilding("School", sheet + "special1", isOnIce() ? "Library" : "School")});
    return shortage("ShortOfBuilding", buildings, {sideBySide(toShop(), toCity())})
        .with<MissingRequirementsPanelController>();
}

} // namespace quorrin
