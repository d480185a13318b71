/*
 * Lays out the town's building plots: where each stands, how it looks, and the scaffolding and
 * unlock offer it carries. buildingGroup picks a kind, groupOf makes one building per entry of
 * that kind's terms, and plot gives each the shared parts under fixed child names. The tap
 * handlers later find those children by name and the controller in a parent, so names and nesting
 * have to stay in step with them. The sign, button and depth helpers at the end also serve other
 * layouts.
 */
#include "city/town/plot_layouts.hpp"

#include "city/buildings/entertainment_controler.hpp"
#include "city/buildings/food_controler.hpp"
#include "city/buildings/house_controller.hpp"
#include "city/buildings/special_building_controller.hpp"
#include "city/decoration/street_life.hpp"
#include "core/dialogs/offer_sign.hpp"
#include "core/step_order.hpp"
#include "core/view/position_renderer_sorter.hpp"
#include "platform/animation/motions.hpp"
#include "ui/kit.hpp"

namespace quorrin {

namespace {

/// The city's sprites leave this much room under their ground line.
constexpr float groundInset = 16;
/// Unlock buttons stand in the street, so that the building on offer can be seen.
constexpr float buttonDrop = 104;
/// Large enough to read and to tap in the opening view, which shows the town at about two thirds of its size.
constexpr float signTextSize = 47;
// The two buttons of an offer have their centres 264 apart, at -132 and 132, so this width leaves
// a gap of 8 between them.
constexpr Vec2 unlockButtonSize{256, 148};
/// Over every building and figure of the town.
constexpr int offerSortingOrder = 100'000;

constexpr Vec2 houseSize{360, 360}, supplySize{420, 400}, specialSize{460, 420};
// The feet are indexed by a building's place in its table of terms, so a new entry there needs a
// foot here, or the lookup reads past the end.
constexpr Vec2 foodFeet[] = {{300, 1880}, {820, 1880}, {1340, 1880}};
constexpr Vec2 entertainmentFeet[] = {{330, 1400}, {1900, 1400}, {1860, 1880}};
constexpr Vec2 specialFeet[] = {{820, 900}, {1340, 900}};

Vec2 houseFoot(int index) {
    // Five columns in two rows: house 7 stands in column 2 of the lower row, at 260 + 820 = 1080
    // and 2680. House 10 would land on the foot of house 5, so more than ten need another row.
    return {260 + 410 * (index % 5), index < 5 ? 2290 : 2680};
}

Layout offer(const std::string& nameKey, Location location) {
    const Layout candies = greyUnless(unlockButton("UnlockWithCashButton", superCandyIcon(location))
                                          .anchor(Anchor::Bottom, -132, buttonDrop)
                                          .onClick(&SupplyController::OnSuperCandyButtonClicked),
                                      &SupplyController::canBuildWithSuperCandies);
    // unlockButton gives a green face and a centred place. The calls here replace both, so that
    // the two currencies differ in colour and stand side by side.
    const Layout diamonds = greyUnless(unlockButton("UnlockWithSuperCashButton", "icons/diamond")
                                           .wire<Image>([](Image& face) { face.setBox(theme::blue); })
                                           .anchor(Anchor::Bottom, 132, buttonDrop)
                                           .onClick(&SupplyController::OnDiamondsButtonClicked),
                                       &SupplyController::canBuildWithDiamonds);
    return lockedPanel(nameKey, {candies, diamonds});
}

Layout buildingSite() {
    const auto dust = [](float x, float phase) {
        return image("city/common/dust").anchor(Anchor::Bottom, x, 50).moving(motion::puff({x, -70}, .9f, phase));
    };
    const auto hammer = [](float x, float y, float phase) {
        return image("city/common/hammer")
            .anchor(Anchor::Centre, x, y)
            .pivot({.5, .875})
            .moving(motion::sway(38, .36f, phase));
    };
    // Stays hidden until building starts. Its active state is also what answeredAsOffer reads to
    // tell that the building is going up, so it must not be shown for anything else.
    return group("AnimationPanel", {image("city/common/scaffolding").anchor(Anchor::Bottom).moving(motion::popIn()),
                                    dust(-60, 0), dust(60, .5f), hammer(-120, 0, 0), hammer(120, -70, .5f)})
        .ignoresInput()
        .hidden();
}

Layout plot(BuildingTypes kind, int index, Location location, Vec2 size, const Layouts& looks) {
    const std::string name = termsOf(kind)[index].nameIn(location);
    // The object's name comes from the terms and differs by location, and the same name yields the
    // key of the text on the offer. The site and the offer are children of the plot itself, where
    // answeredAsOffer looks for them.
    return group(name, looks).holding({buildingSite(), offer(buildingNameKey(name), location)}).size(size.x, size.y);
}

Layout house(int index, Location location) {
    const Layout picture = image("Picture", buildingSprite(location, BuildingTypes::House, index, 1));
    const Layout building = plot(BuildingTypes::House, index, location, houseSize, {picture});
    return standing(building.with<House>(index == 0), houseFoot(index));
}

/// Whether the building is still to be built, and the tap has been answered as its padlock would.
bool answeredAsOffer(Object& building) {
    // The site is checked before the lock, so a tap during construction is swallowed: it neither
    // repeats the offer nor opens the building's dialog.
    if (building.child("AnimationPanel")->isActive()) return true; // It is going up.
    const Handle<Object> offer = building.child("LockedPanel");
    if (!offer->isActive()) return false;
    answerForOffer(*building.get<Button>(), *offer);
    return true;
}

void openFoodStation(Object& building) {
    // The controller is found among the parents, which works because groupOf puts it on the group
    // that holds the buildings.
    if (!answeredAsOffer(building)) building.getInParent<FoodControler>()->OnFoodStationButtonClicked(building);
}

void openEntertainment(Object& building) {
    if (!answeredAsOffer(building)) building.getInParent<EntertainmentControler>()->OnSupplyButtonClicked(building);
}

Layout supplyBuilding(BuildingTypes kind, int index, Location location, Layouts looks) {
    // The plate starts hidden because the offer carries its own copy of the name, and the two
    // would otherwise show together on a locked plot.
    looks.push_back(namePlate(buildingNameKey(termsOf(kind)[index].nameIn(location))).hidden());
    // While it is locked, a tap on it answers as its padlock does.
    return plot(kind, index, location, supplySize, looks)
        .onClicked(kind == BuildingTypes::FoodStation ? openFoodStation : openEntertainment);
}

Layout foodStation(int index, Location location) {
    const std::string name = foodStationTerms[index].nameIn(location);
    Layouts looks{image("Picture", buildingSprite(location, BuildingTypes::FoodStation, index, 1)),
                  figurePlace("Food", 170)};
    // The test is on the name in this location, so the wheel appears only where the station bears
    // that name, not at the same index on every continent.
    if (name == "Waffle House")
        looks.push_back(
            image("Wasserrad", citySprite(location, "waterWheel")).at(64, 318).moving(motion::spin(6)).hidden());
    return standing(supplyBuilding(BuildingTypes::FoodStation, index, location, looks).with<Food>(name),
                    foodFeet[index]);
}

Layout entertainmentBuilding(int index, Location location) {
    constexpr auto kind = BuildingTypes::Entertainment;
    // Stages count from 0, but child names and sprites from 1: stage 0 makes the child for level 1
    // and is the one that starts visible. Each stage holds its own place for figures, so that
    // place is shown and hidden along with it.
    const auto levelLook = [&](int stage) {
        return image(levelChildName(stage + 1), buildingSprite(location, kind, index, stage + 1))
            .holding({figurePlace("Entertainment", -170)})
            .hidden(stage > 0);
    };
    // The last entry of the table is the one with a look per level, so an entry appended after it
    // would take over this layout, and the present one would fall back to a single picture.
    const bool isPark = index + 1 == std::ssize(entertainmentTerms);
    const Layouts looks = isPark ? Layouts{group("Picture", {group("Sprites", repeat(maxBuildingLevel, levelLook))})}
                                 : Layouts{image("Picture", buildingSprite(location, kind, index, 1)),
                                           figurePlace("Entertainment", -170)};
    const std::string name = entertainmentTerms[index].nameIn(location);
    return standing(supplyBuilding(kind, index, location, looks).with<Entertainment>(name), entertainmentFeet[index]);
}

/// In layers, because its walkways are laid only when it opens.
Layout park(Location location) {
    // The shadows are a child of the walkways, so hiding or showing the walkways takes them along.
    const Layout walkways = image("Walkways", citySprite(location, "parkWalkways"))
                                .holding({image("Park_shadow", citySprite(location, "parkShadows"))});
    return image("Picture", citySprite(location, "parkLawn"))
        .holding({walkways.hidden(), image("Park2ndGrafic", citySprite(location, "parkFurniture"))});
}

Layout specialBuilding(int index, Location location) {
    const BuildingTerms& terms = specialBuildingTerms[index];
    const std::string name = terms.nameIn(location);
    // Only the building named "Park" is layered. Both forms have a root called Picture, so code
    // that looks for that child finds it either way.
    const Layouts looks{name == "Park" ? park(location)
                                       : image("Picture", buildingSprite(location, BuildingTypes::Special, index, 1)),
                        figurePlace("Special", 180), namePlate(buildingNameKey(name)).hidden()};
    const Layout building = plot(BuildingTypes::Special, index, location, specialSize, looks);
    return standing(building.with<SpecialBuilding>(name, terms.unlockPrice), specialFeet[index]);
}

template <class Controller>
Layout groupOf(std::string name, std::span<const BuildingTerms> terms, Layout (*building)(int, Location),
               Location location) {
    // The index handed to the building function is the entry's place in the terms, and it also
    // selects the sprite and the foot. Reordering a table therefore moves its buildings and
    // changes their pictures.
    const Layouts buildings = repeat(static_cast<int>(terms.size()), [&](int i) { return building(i, location); });
    return group(std::move(name), buildings).with<Controller>().stepOrder(StepOrder::cityBuildings);
}

} // namespace

Layout standing(const Layout& thing, Vec2 foot) {
    // The pivot is the lower edge of the picture, which lies below the painted ground line. A foot
    // at 1880 puts that edge at 1896 and the ground line back at 1880.
    return sortedByDepth(thing.pivot(Anchor::Bottom).at(foot.x, foot.y + groundInset));
}

Layout sortedByDepth(const Layout& thing) {
    // The sorter is set to run once, which suits things that stand still; something that walks
    // about needs its depth renewed and should not come through here.
    return thing.with<PositionRendererSorter>().wire<PositionRendererSorter>(
        [](PositionRendererSorter& sorter) { sorter.runOnlyOnce = true; });
}

Layout buildingGroup(BuildingTypes kind, Location location) {
    switch (kind) {
    case BuildingTypes::House: return groupOf<HouseController>("Houses", houseTerms, house, location);
    case BuildingTypes::FoodStation:
        return groupOf<FoodControler>("FoodStations", foodStationTerms, foodStation, location);
    case BuildingTypes::Entertainment:
        return groupOf<EntertainmentControler>("Entertainments", entertainmentTerms, entertainmentBuilding, location);
    // Special leaves the switch for the return below it, which also catches any value without a
    // case, so each path returns a layout.
    case BuildingTypes::Special: break;
    }
    return groupOf<SpecialBuildingController>("SpecialBuildings", specialBuildingTerms, specialBuilding, location);
}

namespace {

Layout plate(const std::string& textKey) {
    const Layout sign = box("", theme::bubble, {label("Caption", Text{textKey}, theme::body.sized(signTextSize))})
                            .asRow(0)
                            .padding({22, 0, 22, 0})
                            .height(72)
                            .anchor(Anchor::Centre);
    // One step below the offers, so a name never covers a padlock or an unlock button, yet still
    // far above the buildings.
    return group("NameText", {sign}).size(680, 72).anchor(Anchor::Bottom, 0, 56).sortingOrder(offerSortingOrder - 1);
}

} // namespace

Layout namePlate(const std::string& textKey) {
    // The plate is 680 wide, more than a building, so if it took input it would catch taps meant
    // for its neighbours.
    return plate(textKey).ignoresInput();
}

Layout lockedPanel(const std::string& nameKey, const Layouts& buttons) {
    constexpr float lockSize = 116, nameBelowLock = 76;
    // One target for the padlock and the name under it, wide and tall enough for a finger with the city zoomed out.
    const Layout sign = answersForOffer(tapArea("SignArea").size(340, lockSize + nameBelowLock).anchor(Anchor::Top), 2);
    const Layout lock =
        image("Lock", "icons/lock")
            .size(lockSize)
            .anchor(Anchor::Bottom, 0, -126)
            .holding({label("LevelText", "", theme::outlined),
                      namePlate(nameKey).named("OfferText").anchor(Anchor::Bottom, 0, nameBelowLock), sign});
    return group("LockedPanel", {lock}).holding(buttons).sortingOrder(offerSortingOrder);
}

Layout unlockButton(std::string name, std::string currencyIcon) {
    // AmountText starts empty, so whoever places the button has to see that a price is written
    // into it. The name is the caller's, because scripts find the button by it.
    return button(std::move(name), theme::green,
                  {image("Icon", std::move(currencyIcon)).size(60),
                   label("AmountText", "", theme::outlined.sized(signTextSize))})
        .gap(4)
        .padding({14, 6, 14, 20})
        .size(unlockButtonSize.x, unlockButtonSize.y)
        .anchor(Anchor::Bottom, 0, buttonDrop);
}

} // namespace quorrin
