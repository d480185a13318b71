/*
 * Builds the layout of the map scene: continents of tappable places inside a scroll view that can
 * be zoomed, and over it a fixed layer with the title, buttons, dialogs and tutorial hints.
 * mapScene joins the two layers and hangs the controllers on them. Prices and the marker on the
 * active scene are read once, as the layout is built. The controllers and the tutorial find
 * objects here by name, so a renamed object must be renamed in those lookups too. PointsAt goes on
 * working after the build, keeping a hand beside its target.
 */
#include "core/state/game_manager.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/maps/continents.hpp"
#include "progression/maps/map_controller.hpp"
#include "progression/maps/map_pieces.hpp"
#include "progression/maps/map_scenes.hpp"
#include "progression/maps/map_state.hpp"
#include "progression/maps/map_tutorial.hpp"
#include "progression/maps/zoom_in_zoom_out.hpp"
#include "progression/prestige/map_prestige_panel_controller.hpp"
#include "progression/prestige/prestige_scenes.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// The places

constexpr Vec2 placeSize{320, 340};
// Where the landmark's middle sits inside a place's box. It lies above the box's own middle, {160,
// 170}, which leaves room below for the name plate at 290.
constexpr Vec2 landmarkCentre{160, 130};

Layout landmark(std::string name, const std::string& sceneId) {
    return image(std::move(name), landmarkOf(sceneId)).at(landmarkCentre.x, landmarkCentre.y);
}

/// A city's plate is wider than a scene's: its name is a phrase in most languages.
Layout place(std::string name, const std::string& sceneId, Vec2 centre, Caption caption, Layouts pictures,
             float plateWidth = 320) {
    const bool isHere = sceneId == GameManager::getActiveSceneId();
    // The centre given is that of the landmark, not of the box. A centre of {500, 600} gives the
    // corner {340, 470} and, with half the size added, a box placed at {500, 640}, so that the
    // landmark inside it comes back to {500, 600}.
    const Vec2 corner = centre - landmarkCentre;
    return group(std::move(name),
                 {image("maps/markers/ring").at(160, 210).moving(motion::pulse(.05f, 1.6f)).hidden(!isHere)})
        .holding(std::move(pictures))
        .holding({mapPlate(std::move(caption), plateWidth, 34).at(160, 290), hereMarker().at(50, 30).hidden(!isHere)})
        .size(placeSize.x, placeSize.y)
        .at(corner.x + placeSize.x / 2, corner.y + placeSize.y / 2)
        .with<Button>();
}

Layout sceneButton(const MapPlace& scene, const Continent& continent) {
    const std::string id = scene.sceneId;
    // The grey picture with its lock covers the coloured LocationImage, so hiding LockImage is
    // enough to bring out the colours.
    const Layout locked =
        group("LockImage", {landmark("", id).grey(), image("maps/markers/lock").width(88).at(160, 110)});
    const Layout price =
        box("UnlockPanel", theme::gold.rounded(30),
            {image(continent.coin).size(52),
             label("unlockNumber", IdleManager::getSceneUnlockCosts(id).ToString(), theme::outlined.sized(38))})
            .asRow(8)
            .padding({14, 0, 14, 12})
            .size(270, 88)
            .at(160, 206)
            .moving(motion::pulse(.04f, 1.4f));
    // The scene's id is also the button's name, by which the tutorial finds Map/A1 and Map/B1.
    return place(id, id, scene.centre, displayNameOf(id),
                 {landmark("LocationImage", id), locked, price,
                  alertBadge("ExclamationMark").size(80).anchor(Anchor::TopRight, -20, 20).hidden()});
}

Layout continentMap(Location location) {
    const Continent& continent = continentAt(location);
    Layouts places;
    for (const MapPlace& scene : continent.places)
        places.push_back(sceneButton(scene, continent));
    places.push_back(place("CityButton", continent.cityName, continent.cityCentre, Text{continent.cityNameKey},
                           {landmark("CityImage", continent.cityName)}, 420)
                         .onClick(&MapController::onCityButtonClicked));

    // Enlarged so that it just fills the screen when zoomed out as far as it goes.
    return group(toString(location), {image("maps/continents/" + toString(location)), sailingShip(130).at(130, 330),
                                      passingClouds({190, 1790}), group("Map", places)})
        .size(canvasSize.x, canvasSize.y)
        .scaled(1 / ZoomInZoomOut::smallestScale);
}

Layout mapView() {
    // The content is made larger by as much as its starting scale shrinks it: a canvas 1080 wide
    // would give 1440, and 1440 times .75 is 1080 again. The map therefore starts zoomed out as
    // far as ZoomInZoomOut allows.
    const Vec2 size = canvasSize / ZoomInZoomOut::smallestScale;
    const Layout content = group("Content", {continentMap(Location::Location1), continentMap(Location::Location2)})
                               .size(size.x, size.y)
                               .scaled(ZoomInZoomOut::smallestScale)
                               .with<ZoomInZoomOut>();
    return scrollView("MapScrollView", Axis::Both, content, "Viewport");
}

// Buttons and dialogs

Layout mapButtons() {
    const auto tile = [](std::string name, std::string icon, std::string key) {
        return tileButton(std::move(name), std::move(icon), Text{std::move(key)}).size(220, 176);
    };
    // Four tiles of 220 and four gaps of 24 take 976 of the 1016, and the spacer fills the other
    // 40, which pushes the prestige tile to the right end. That tile calls
    // MapPrestigePanelController; the others call MapController.
    return row("MapButtons",
               {tile("WorldMapButton", "icons/world", "MapWorld").onClick(&MapController::loadWorldMap),
                tile("ConstellationButton", "icons/observatory", "MapSkills")
                    .onClick(&MapController::onConstellationButtonClicked),
                tile("NightBoostButton", "icons/moon", "MapNightBoost").onClick(&MapController::OnBoostButtonClicked),
                spacer(),
                tile("PrestigeButton", "icons/prestige", "PrestigeTitle")
                    .onClick(&MapPrestigePanelController::togglePrestigePanel)})
        .gap(24)
        .width(1016)
        .anchor(Anchor::Bottom, 0, -20);
}

// Index 0 makes Candy1 and index 4 Candy5. Neighbouring tiles bob with phases .2 apart, so the row
// moves as a wave.
Layout candyTile(int index) {
    return column("Candy" + std::to_string(index + 1),
                  {candyPreview("Picture", 130).moving(motion::bob({0, 4}, 2, .2f * index)),
                   label("CandyName", "", theme::body.sized(30).wrapped()).size(164, 80)})
        .gap(4);
}

// The factor and the candy names are built empty and need filling in before the dialog is shown.
// MapTutorial compares the dialog's LocationHeader with the name of B1 to tell whether it is open
// for that scene.
Layout sceneUnlockDialog() {
    const Layout earnings = column({image("MultipleChocCoin", "icons/coinStack").size(150),
                                    label("TextFactor", "", theme::outlined.sized(84)).size(300, 96),
                                    label("FactorCaption", Text{"MapCandyValue"}, theme::body.sized(34)).size(340, 48)})
                                .gap(0);
    const Layout showcase =
        box("", theme::skyWell, {image("Landmark", landmarkOf("B1")).height(320), earnings}).asRow(70).size(884, 350);
    // The row leaves room at the right, where the tutorial's hand points at the button from inside the screen.
    const Layout buy = primaryButton("UnlockButton", Text{"Unlock"}, "icons/unlock")
                           .width(420)
                           .onClick(&MapController::OnUnlockButtonClicked);
    return unlockDialog(
        "", {showcase, row("Candies", repeat(5, candyTile)).gap(14),
             row({unlockPrice(), buy}).gap(24).fillWidth().margin({0, 0, 96, 0}),
             paragraph("TEXT_enough_money", Text{"MapEnoughCash"}, theme::body.sized(36).colored(theme::gain)),
             paragraph("TEXT_not_enough_money", Text{"MapNotEnoughCash"}, theme::body.sized(36).colored(theme::loss))});
}

Layout notYetReachableDialog() {
    return dialog("NotYetReachableDialog", Text{"MapNotYetTitle"},
                  {pictureWell("Picture", "figures/zezo/worried"), paragraph("NotYetText", Text{"MapNotYetText"}),
                   primaryButton("OkButton", Text{"OK"}).onClick(&MapController::OnOkButtonClicked)},
                  {.width = 820, .exitButton = ""})
        .hidden();
}

// The tutorial's hints

/// Keeps a hand beside its target, which may scroll, come late or be hidden.
class PointsAt : public Component {
public:
    /// The hand points down from above, right from the left or left from the right.
    PointsAt(std::string path, Pointing direction) : path(std::move(path)), direction(direction) {}

protected:
    // Hides the hand through its alpha instead of deactivating it, so the object stays active and
    // this method can bring the hand back once the target shows again.
    void onLateFrame() override {
        constexpr float gap = 64;
        // Half the glow around the hand, and a little air.
        constexpr float handRoom = 86;
        // The search is repeated until it succeeds, since a target such as a prestige row is made
        // after the hint, when its controller starts.
        if (!target) target = object().scene().root().tryChild(path);
        const bool isShown = target && target->isActiveInHierarchy();
        object().alpha = isShown ? 1 : 0;
        if (!isShown) return;
        const Rect rect = target->screenRect();
        Vec2 place;
        // Left names the way the hand points, so the hand then stands at the target's right. For a
        // target from {400, 1000} to {600, 1100}, Down gives {500, 936}, Left {664, 1050} and
        // Right {336, 1050}. A target starting at x 100 would give 36 for Right, which the clamp
        // below raises to 86.
        switch (direction) {
        case Pointing::Down: place = {rect.centre().x, rect.origin.y - gap}; break;
        case Pointing::Left: place = {rect.end().x + gap, rect.centre().y}; break;
        default: place = {rect.origin.x - gap, rect.centre().y};
        }
        // A button at the edge of the screen is pointed at from inside it, over its own end, rather than by a hand
        // that is half cut off.
        place.x = std::clamp(place.x, handRoom, canvasSize.x - handRoom);
        object().setPosition(place);
    }

private:
    std::string path;
    Pointing direction;
    Handle<Object> target;
};

// A hint ignores input so that taps pass on to the button it points at, and it stays hidden until
// MapTutorial shows it. PointsAt replaces the hand's position of 0, 0.
Layout hint(MapTutorial::Step step, std::string targetPath, Pointing direction = Pointing::Down) {
    // The name serves as the object's name, by which MapTutorial::onCreate finds the panel, and as
    // the end of the text key: Unlock gives Unlock2ndLocation and MapHintUnlock2ndLocation.
    const std::string name = MapTutorial::panelNames[step];
    const Layout speech = box("", theme::bubble,
                              {label("HintText", Text{"MapHint" + name}, theme::body.sized(34).left().wrapped())
                                   .width(580)
                                   .anchor(Anchor::Right, -20, 0),
                               image("figures/zezo/happy").height(190).anchor(Anchor::BottomLeft, 6, 0)})
                              .size(790, 140)
                              .at(420, 1640)
                              .moving(motion::popIn());
    return group(name,
                 {speech, glowingHand("Hand", direction).at(0, 0).with<PointsAt>(std::move(targetPath), direction)})
        .ignoresInput()
        .hidden();
}

// Later children lie over earlier ones. The hint for Unlock therefore comes after the unlock
// dialog, whose button it points at, and the loading panel comes last to cover the rest.
Layout gui() {
    // The ribbon's label is renamed once it is built, so lookups must ask for ContinentName
    // instead of TitleText.
    const Layout title = titleRibbon("").width(780).at(540, 90).whenBuilt(
        [](Object& ribbon) { ribbon.child("TitleText")->setName("ContinentName"); });
    // The overview lies under the buttons, since the one that opens it also closes it.
    return group("CanvasGUI", {title, prestigeOverview(), mapButtons(),
                               hint(MapTutorial::VisitCity, "Location1/CityButton", Pointing::Right),
                               hint(MapTutorial::OpenUnlockDialog, "Map/B1", Pointing::Right),
                               hint(MapTutorial::OpenPrestige, "MapButtons/PrestigeButton"),
                               hint(MapTutorial::GoPrestige, "RowA1/RowButton", Pointing::Left), sceneUnlockDialog(),
                               hint(MapTutorial::Unlock, "Dialog/UnlockButton", Pointing::Left),
                               mapCashCounter().onClick(&MapController::onCashGOButtonClicked).hidden(),
                               notYetReachableDialog(), loadingPanel()})
        .with<MapPrestigePanelController>();
}

} // namespace

Layout mapScene() {
    // MapTutorialController fetches MapTutorial from its own object, so the two must stay on the
    // same group.
    const Layout map =
        group("CanvasMap", {mapView()}).with<MapController>().with<MapTutorial>().with<MapTutorialController>();
    return group({map, gui()}).blocksInput();
}

} // namespace quorrin
