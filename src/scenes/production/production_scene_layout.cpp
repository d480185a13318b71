/*
 * Registers the ten production scenes, which share one layout and differ in their skin. A scene is
 * stacked from the managers, the scrolling street, the fast-forward buttons, the HUD, a tutorial
 * layer and the barrier panel. The parts meet through object names: the camera finds its points
 * and buttons by them, and StripExtent its floors and barriers. StripExtent sits on the scrolled
 * content and keeps its width in step with the floors and barriers that are active.
 */
#include "scenes/production/production_scene_layout.hpp"

#include "customisation/candy/sprite_resolver_controller.hpp"
#include "production/barriers/barrier_panel.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production_management/camera/a2_intro.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/hints/messaging_system.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "production_management/tutorial/special_tutorial.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "production_management/tutorial/tutorial_layout.hpp"
#include "scenes/hud.hpp"
#include "scenes/managers.hpp"
#include "scenes/production/strip.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using namespace strip;

constexpr std::array<float, 3> chocolateChimneys{210, 140, 40};
const Skin skins[] = {{"A1", chocolateChimneys}, {"B1", chocolateChimneys}, {"D1", chocolateChimneys},
                      {"E1", chocolateChimneys}, {"F1", chocolateChimneys}, {"A2", {250, 130, 120}},
                      {"B2", {184, 160, 80}},    {"D2", {228, 140, 90}},    {"E2", {220, 220, 120}},
                      {"F2", {240, 150, 130}}};

/// The view that holds the station and the first house.
constexpr float homeViewX = floorsX;

/// Ends the strip a little beyond the last house, plot or barrier, so that the view's end shows it whole, and opens it
/// on the station and the first house.
class StripExtent : public Component {
protected:
    void onStart() override {
        floors = child("Floors");
        barriers = child("Blockades");
        // Sets the size before the offset, so that the view is not placed on a strip of the wrong
        // length.
        onLateFrame();
        // An unfinished A2Intro leaves the view where it is. Otherwise the strip opens with x
        // 1680, where the first house begins, in the middle of the view.
        const auto intro = object().getInChildren<A2Intro>();
        if (!intro || A2Intro::isFinished())
            object().getInParent<ScrollView>()->setOffset({homeViewX - canvasSize.x / 2, 0});
    }

    void onLateFrame() override {
        constexpr float room = 60;
        // Counts up to the last active floor, so a gap before it does not shorten the strip. With
        // four floors the end is 1680 + 4 * 540 = 3840 and the width 3900, unless an active
        // barrier reaches further.
        int shown = floors->childCount();
        while (shown > 1 && !floors->children()[shown - 1]->isActive())
            --shown;
        float end = floorsX + static_cast<float>(shown) * floorWidth;
        // A barrier stands in the place of the floor behind it, and reaches a little beyond.
        for (const Object* barrier : barriers->children())
            if (barrier->isActive()) end = std::max(end, barrier->position().x + barrier->size().x / 2);
        const float width = end + room;
        // Stores the new width and resizes only when it differs. The width is at least 1680 + 60
        // and lastWidth starts at 0, so the first call always resizes.
        if (std::exchange(lastWidth, width) != width) object().setSize({width, strip::height});
    }

private:
    Handle<Object> floors, barriers;
    float lastWidth = 0;
};

Layout barriers(const Skin& skin) {
    return point("Blockades", 0, 0, repeat(barrierCount, [&](int index) {
                     // Barrier 1 stands 400 into the place of the floor that follows the first
                     // floorsPerBarrier ones. The pivot at the top centre makes its x the middle,
                     // on which StripExtent relies when it adds half the size.
                     const float floorX = floorsX + static_cast<float>((index + 1) * floorsPerBarrier) * floorWidth;
                     return barrier(index + 1, skin.sprite("barrier"))
                         .pivot(Anchor::Top)
                         .at(floorX + 400, 760)
                         .sortingOrder(Barriers)
                         .moving(motion::fadeIn(0.4f));
                 }));
}

/// Points at the level button that stands at this x.
Layout questArrow(std::string name, float x) {
    return pointer(std::move(name), Pointing::Down).at(x, controlsY - 140).sortingOrder(Hints).hidden();
}

Layout street(const Skin& skin) {
    // HarbourPoint and TrainStationPoint draw nothing and serve the camera as targets. The first
    // lies half a canvas in, the middle of the view at the strip's left end.
    Layouts contents{landscape(skin),
                     floors(skin),
                     carObjects(skin),
                     shipObjects(skin),
                     barriers(skin),
                     questArrow("QuestTutArrow2", 905),
                     questArrow("QuestTutArrow3", stationX + 372),
                     point("HarbourPoint", canvasSize.x / 2, railY),
                     point("TrainStationPoint", homeViewX, railY)};
    if (skin.id == "A2")
        contents.push_back(point("A2Intro", floorsX + 140, controlsY - 150, {tapHint("ArrowImage").at(0, 0)})
                               .with<A2Intro>()
                               .stepOrder(4));
    // Begins with the length for the full number of floors; StripExtent sets the real one on
    // start.
    const Layout content =
        group("ScrollContents", contents).size(fullWidth, strip::height).with<StripExtent>().stepOrder(3);
    return group("Canvas_Street",
                 {group("Street_Panel", {sky(skin), scrollView("ScrollView", Axis::Horizontal, content, "ViewPort")})})
        .with<SpriteResolverController>();
}

Layout fastForwardButtons() {
    constexpr float y = 1370;
    return group("FastForward", {iconButton("FastForwardLeft", "icons/arrowLeft").size(100, 112).at(60, y),
                                 iconButton("FastForwardRight", "icons/arrowRight").size(100, 112).at(1020, y),
                                 imageButton("ExclamationMark", "icons/alert")
                                     .size(96)
                                     .at(1020, y - 110)
                                     .moving(motion::pulse(0.14f, 1))
                                     .hidden()});
}

// These names have to match those given in street() and fastForwardButtons().
void wireCamera(SwitchCamera& camera) {
    camera.scrollRect = camera.find<ScrollView>("Street_Panel/ScrollView");
    camera.harbour = camera.find("HarbourPoint");
    camera.trainStation = camera.find("TrainStationPoint");
    camera.leftFastForward = camera.find("FastForwardLeft");
    camera.rigthFastForward = camera.find("FastForwardRight");
    camera.exclamationMark = camera.find("FastForward/ExclamationMark");
}

Layout productionScene(const Skin& skin) {
    const bool isFirst = skin.id == "A1";
    const Layout managers = productionScripts().wire<SwitchCamera>(wireCamera).with<MessagingSystem>();
    const Layout nextFloorArrow =
        edgeArrow("NextFloorArrow", Pointing::Right)
            // In the sky between the buttons of the top bar and the roofs, where it hides no bucket, no worker and
            // not the name on the next plot for sale.
            .at(1004, 585)
            .holding({image("icons/candyHouse").size(84).anchor(Anchor::Top, 0, -66).moving(motion::bob({0, 6}, 1))})
            .onClick(&MessagingSystem::scrollToFirstLockedTransform)
            .hidden();
    // The tutorial and its layer are chosen by the same test and must stay a pair: A1 gets the
    // production tutorial, the other nine scenes the special one.
    return group({isFirst ? managers.with<ProductionTutorial>() : managers.with<SpecialTutorial>(), street(skin),
                  fastForwardButtons(), nextFloorArrow, productionHud(locationOf(skin.id)),
                  isFirst ? productionTutorialLayer() : specialTutorialLayer(), barrierPanel(skin.sprite("barrier"))});
}

} // namespace

void addProductionStrips(SceneCatalogue& catalogue) {
    // The lambda holds a reference, which stays valid because `skins` lives as long as the
    // program. A layout is built when its entry is called, not here.
    for (const Skin& skin : skins)
        catalogue["Scene_" + skin.id] = [&skin] { return productionScene(skin); };
}

} // namespace quorrin
