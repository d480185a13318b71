/*
 * Builds the city scene as nested layouts: sky, land, buildings and street life form one content
 * group, which sits in a scroll view under the object that carries the city's controllers.
 * Components find their partners by object name or by walking up the parents, so names and nesting
 * matter as much as looks. The town hall, for example, finds the group of special buildings by
 * name and takes its picture from how many are unlocked.
 */
#include "city/town/town_layout.hpp"

#include "city/buildings/special_building_controller.hpp"
#include "city/decoration/animation_changer.hpp"
#include "city/decoration/parallax_city.hpp"
#include "city/decoration/street_life.hpp"
#include "city/hud/city_hud_layout.hpp"
#include "city/state/city_controller.hpp"
#include "city/town/observatory.hpp"
#include "city/town/plot_layouts.hpp"
#include "core/state/cash_icon.hpp"
#include "core/step_order.hpp"
#include "core/view/ui_zoom_image.hpp"
#include "platform/animation/motions.hpp"
#include "production_management/machine/machine_layout.hpp"
#include "ui/kit.hpp"

namespace quorrin {

namespace {

constexpr Vec2 townSize{2160, 2880};
constexpr float restingZoom = .65f;
/// The view opens with only sky behind the story goal, and with the machine, the town hall and the first building of
/// each kind in full.
constexpr Vec2 openingCorner{30, 0};

/// The town hall grows with every special building, as its powers do.
class TownHallLook : public Component {
public:
    explicit TownHallLook(Location location) : location(location) {}

protected:
    // The group of this name comes from buildingGroup(BuildingTypes::Special) in content(), so
    // this look works only in a town that holds it.
    void onCreate() override { specials = find<SpecialBuildingController>("SpecialBuildings"); }
    void onPresent(Look&) override {
        // Stages count from 1: with nothing unlocked the picture is townHall_1, the one content()
        // starts with, and with two special buildings it is townHall_3. Each count that can be
        // reached needs its picture.
        const int stage = specials->getAmountOfUnlockedSpecialBuildings() + 1;
        get<Image>()->setSprite(citySprite(location, "townHall_" + std::to_string(stage)));
    }

private:
    Location location;
    Handle<SpecialBuildingController> specials;
};

Layout sky(Location location) {
    // A cloud travels 2560 from x = -200 to 2360, past both sides of the 2160 wide town. The
    // differing phases keep the three from starting at the same point of their way.
    const auto cloud = [](float y, float width, float period, float phase) {
        return image("city/common/cloud").width(width).at(-200, y).moving(motion::drift({2560, 0}, period, phase));
    };
    return group("Sky", {image(citySprite(location, "backdrop")).anchor(Anchor::TopLeft), cloud(250, 340, 150, .15f),
                         cloud(330, 230, 190, .5f), cloud(220, 280, 170, .8f),
                         group("Far", {image(citySprite(location, "far")).anchor(Anchor::TopLeft, -200, 200)})})
        .with<parallax_city>()
        .wire<parallax_city>([](parallax_city& parallax) {
            // The sky has to sit somewhere inside the scroll view, as town() arranges it, or there
            // is no view to follow here.
            parallax.cam = parallax.object().getInParent<ScrollView>();
            parallax.fg = parallax.child("Far");
            parallax.fg_fac = .2f;
        });
}

Layout observatory(Location location) {
    const Layout unlock = unlockButton("UnlockWithCashButton", cashIconOf(location))
                              .width(310)
                              .onClick(&Observatory::OnUnlockObservatoryButtonClicked);
    // Starts in its locked look: the picture is grey, the sign and the tap area are hidden, and
    // the locked panel lies on top.
    return group("Observatory", {image("ObservatoryBuilding", citySprite(location, "observatory")).grey(),
                                 namePlate("Observatory").hidden(),
                                 tapArea("clickArea").onClick(&Observatory::OpenSkillTreePanel).hidden(),
                                 lockedPanel("Observatory", {unlock})})
        .size(400, 420)
        .with<Observatory>();
}

// The tutorial recognises an opened panel by its scene name, such as TownhallScene, so a panel
// renamed here must be renamed there too.
Layout publicBuilding(std::string name, std::string sprite, const std::string& textKey, std::string panel) {
    return image(std::move(name), std::move(sprite))
        .holding({namePlate(textKey), figurePlace("Rori_City_SCM", 170)})
        .onClicked(panelOpener(std::move(panel)));
}

Layout machine(Location location) {
    return superCandyMachine(location)
        .holding({namePlate("SuperCandyMachine").offset(-90, 0), figurePlace("Rori_City_SCM", -250)})
        .onClicked(panelOpener("SCMScene"))
        .at(1400, 1400);
}

// Back to front.
Layout content(Location location) {
    const Layout tailor = publicBuilding("Tailoring", citySprite(location, "tailor"), "Tailor", "TailoringScene");
    const Layout townHall = publicBuilding("Townhall", citySprite(location, "townHall_1"), "Townhall", "TownhallScene")
                                .with<TownHallLook>(location);
    return group("Content",
                 {sky(location), image("Land", citySprite(location, "land")).anchor(Anchor::Bottom),
                  standing(observatory(location), {330, 900}), buildingGroup(BuildingTypes::Special, location),
                  standing(tailor, {1830, 900}), standing(townHall, {830, 1400}), sortedByDepth(machine(location)),
                  buildingGroup(BuildingTypes::Entertainment, location),
                  buildingGroup(BuildingTypes::FoodStation, location), buildingGroup(BuildingTypes::House, location),
                  streetLife(location)})
        .size(townSize.x, townSize.y)
        .scaled(restingZoom)
        .with<UIZoomImage>()
        .wire<UIZoomImage>([](UIZoomImage& zoom) {
            // The resting zoom of .65 and the tutorial's close-up of .8 both lie within these
            // limits.
            zoom.minZoom = .6f;
            zoom.maxZoom = 2;
            zoom.zoomSpeed = .15f;
        });
}

} // namespace

Layout town(Location location) {
    // Offsets are in scaled units, so the corner is multiplied by the zoom: 30 * .65 = 19.5.
    const Layout view = scrollView("CityView", Axis::Both, content(location))
                            .margin({0, 0, 0, cityBottomBarHeight})
                            .wire<ScrollView>([](ScrollView& view) { view.setOffset(openingCorner * restingZoom); });
    // AnimationChanger has to sit above the buildings: when a house gains a level, the town hall
    // panel reaches it by walking up from that house.
    return group("CityCanvas", {view})
        .with<CityController>()
        .stepOrder(StepOrder::cityController)
        .with<AnimationChanger>();
}

} // namespace quorrin
