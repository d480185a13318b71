/*
 * Builds the row of houses as a tree of layouts. `floors` repeats `floor` for each index, and a
 * floor gathers its house, kitchen, crew, bucket, buttons and unlock offer in one group. Positions
 * inside that group count from the floor's own left edge, and the index shifts the group as a
 * whole. Pieces find one another by child name once they are built, and the `wire` callbacks then
 * hand sprites and templates to FloorIdle and FloorControler, so a renamed child can break a
 * lookup elsewhere.
 */
#include "scenes/production/strip.hpp"

#include "core/dialogs/offer_sign.hpp"
#include "core/rewards/coin_changer.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "production/elements/element_controls.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/floor_worker_graph.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin::strip {
namespace {

// Counted from the floor's own left edge, like the other positions here, not from the strip's.
constexpr float middle = floorWidth / 2;
constexpr Vec2 houseSize{460, 560};
// The top left corner of a house whose foot stands at the middle of the floor on the line
// buildingsY. The door takes its x from here, 150 to the right of the house's left edge.
constexpr Vec2 houseCorner{middle - houseSize.x / 2, buildingsY - houseSize.y};
// Moving the crate also moves the juice stall, the candy heap and the hidden prestige crates. The
// crew's StartPoint and EndPoint are numbers of their own and do not follow the pot or the bucket.
constexpr Vec2 pot{72, 1150}, crate{410, 1100}, bucket{464, 1318};
/// The foot of the pole that holds the house number above the workers' heads.
constexpr Vec2 signFoot{494, 1096};

/// Keeps the smoke on the chimney as the house grows.
class ChimneyTop : public Component {
public:
    // One height for each of the three house stages, lowest stage first.
    explicit ChimneyTop(std::array<float, 3> tops) : tops(tops) {}

protected:
    // This component sits on the smoke plume, which the house image holds, so the image found
    // further up is the house.
    void onCreate() override { house = object().getInParent<Image>(); }
    // The last character of the sprite's name is the stage: a name ending in '2' gives '2' - '1' =
    // 1 and so tops[1]. A name ending in anything but 1 to 3 makes at() throw, and an empty name
    // must not get here, as back() needs a character.
    void onPresent(Look& look) override { look.pose.offset.y = tops.at(house->sprite().back() - '1'); }

private:
    std::array<float, 3> tops;
    Handle<Image> house;
};

// With the pivot at the bottom, `foot` is the spot where the thing touches the ground, whatever
// its height. It replaces a pivot or position set before.
Layout standing(const Layout& thing, Vec2 foot) {
    return thing.pivot(Anchor::Bottom).at(foot.x, foot.y);
}

// Used twice, as the first worker inside crew() and as FloorIdle's template for further ones, so a
// change here reaches both.
Layout floorWorker() {
    return point("FloorWorker", 0, 0,
                 {rodiveFigure(&floorWorkerGraph()).at(0, 0).scaled(workerScale),
                  standing(tapArea("clickarea").size(116, 180), {0, 16})})
        .with<VovuvController>();
}

/// The crew cooks in a row from the pot onwards, and queues in a second row that ends at the bucket.
Layout crew() {
    // The door in floor() looks up "WorkerStartPositions" by name, so the two strings have to stay
    // equal.
    return point("Worker", 0, 0,
                 {floorWorker(), point("WorkerStartPositions", 0, 0, {point("StartPoint", 346, 1300)}),
                  point("WorkerEndPositions", 0, 0, {point("EndPoint", 180, 1134)})})
        .sortingGroup()
        .with<FloorCrew>();
}

/// Frosty Fruits bottles its juice; the FloorControler gives it the colour of the scene's fruit.
Layouts juiceStall() {
    // The bottles run leftwards and every second one stands 8 lower: i = 0, 1, 2 gives a2_liquid01
    // at (-36, 0), a2_liquid02 at (-70, 8) and a2_liquid03 at (-104, 0), counted from the
    // a2_liquid point.
    const Layouts bottles = repeat(3, [](int i) {
        return standing(image("a2_liquid0" + std::to_string(i + 1), commonSprite("juice")),
                        {-36 - static_cast<float>(i) * 34, static_cast<float>(i % 2) * 8})
            .holding({image(commonSprite("bottle"))});
    });
    return {point("a2_liquid", crate.x - 50, crate.y - 8, bottles),
            standing(image("FruitCrates", commonSprite("fruitCrate")), crate),
            image("a2_fruit", "").size(56).at(crate.x + 64, crate.y - 14)};
}

Layout kitchen(const Skin& skin, int index) {
    // Shifts the smoke from house to house, by 0, 0.27, 0.54 and so on, so that neighbouring pots
    // do not puff in step.
    const float phase = static_cast<float>(index) * 0.27f;
    Layouts things{
        standing(image(commonSprite(skin.isOnIce() ? "workbench@ice" : "workbench")), pot),
        image(commonSprite("smoke")).size(48).at(pot.x, pot.y - 130).moving(motion::puff({8, -70}, 1.9f, phase))};
    // The stall's parts are added one by one, which makes them direct children of
    // AnimationsandObjects like the rest of the kitchen.
    if (skin.id == "A2")
        for (const Layout& part : juiceStall())
            things.push_back(part);
    // Both crates stand exactly where floor() puts HidePackage, and they start hidden.
    if (skin.id == "D2") {
        things.push_back(standing(image("HidePackagePrestige2", commonSprite("crateSilver")), crate).hidden());
        things.push_back(standing(image("HidePackagePrestige3", commonSprite("crateGold")), crate).hidden());
    }
    // The index counts from 0 but the sign from 1, so floor 0 shows "1". The unlock offer counts
    // the same way.
    const Layout number = label("HouseNumber", std::to_string(index + 1), theme::outlined.sized(42)).size(84, 60);
    things.push_back(standing(image(commonSprite("houseSign")), signFoot).holding({number.at(55, 55)}));
    return point("AnimationsandObjects", 0, 0, things);
}

Layout unlockOffer(int index) {
    const Layout title = box("Sign", theme::bubble,
                             {image("icons/lock").size(64), label("", Text{"CandyHouse"}, theme::body),
                              label("", std::to_string(index + 1), theme::body)})
                             .asRow(12)
                             .padding(20, 0)
                             .size(460, 104)
                             .at(middle, 720)
                             .moving(motion::bob({0, 8}, 2.4f));
    // Gives both ways to pay the same text and padding; name, icon and colour are what differs.
    const auto offer = [](std::string name, std::string icon, const BoxStyle& style) {
        return priceButton(std::move(name), Text{"BuildHouse"}, std::move(icon), style).padding({10, 6, 10, 20});
    };
    // The coin changer goes on the button's "Icon" child, which exists only once the button is
    // built, hence the callback. The diamond button gets none.
    const Layout forCash = offer("UnlockWithCashButton", "icons/coin", theme::green).whenBuilt([](Object& button) {
        button.child("Icon")->add<CoinChanger>();
    });
    return point("FloorLockedSymbol", 0, 0,
                 {answersForOffer(title), forCash.size(260, 170).at(140, controlsY),
                  offer("UnlockWithSCButton", "icons/diamond", theme::blue).size(234, 170).at(397, controlsY)});
}

/// The house rises out of a cloud of dust.
Layout buildingSite(const Skin& skin) {
    // `grown` stays 0 for the first 0.18 seconds and reaches 1 at 1.8. Halfway, at 0.99 seconds,
    // the house has half its height and about 0.85 of its width. The shaking is multiplied by 1 -
    // grown, so it dies away and the house ends at exactly its full size.
    const Motion rise = [](float seconds) {
        const float grown = smoothStep(0.1f, 1, seconds / 1.8f);
        return Pose{.scale = {0.7f + 0.3f * grown + 0.02f * std::sin(seconds * 25) * (1 - grown), grown}};
    };
    // `along` runs from -3.5 to 3.5, which centres the eight clouds on the house: the outer ones
    // start 203 from the middle and drift 49 further outwards.
    const Layouts dust = repeat(8, [](int i) {
        const float along = static_cast<float>(i) - 3.5f;
        return image(commonSprite("smoke"))
            .size(190)
            .at(middle + along * 58, buildingsY - 50)
            .moving(motion::puff({along * 14, -150}, 0.8f, static_cast<float>(i) * 0.37f));
    });
    // The heights come out as 700, 840, 770, 700, 840, so the sparkles look scattered although
    // they are evenly spaced across.
    const Layouts sparkles = repeat(5, [](int i) {
        return image(commonSprite("sparkle"))
            .at(70 + 100 * static_cast<float>(i), 700 + 70 * static_cast<float>(i * 2 % 3))
            .moving(motion::twinkle(0.6f, static_cast<float>(i) * 0.3f));
    });
    // The rising house has its foot where FloorImage has its own, so the one can take the other's
    // place without a jump.
    return point("AnimationPanel", 0, 0, {standing(image(skin.sprite("house1")), {middle, buildingsY}).moving(rise)})
        .holding(dust)
        .holding(sparkles)
        .hidden();
}

Layout floor(const Skin& skin, int index) {
    // The plume hangs on the house image so that ChimneyTop can find that image above itself.
    const Layout house = image("FloorImage", skin.sprite("house1"))
                             .holding({smokePlume(170).at(340, 0).with<ChimneyTop>(skin.chimneyTops)});
    return group("Floor" + std::to_string(index),
                 {image("Railway", commonSprite("railEnd")).pivot(Anchor::TopLeft).at(railLead, railY - 120),
                  point("loadingpoint", bucket.x - 42, railY),
                  standing(image("PlaceHolderSprite", skin.sprite("plot")), {middle, buildingsY}),
                  standing(house, {middle, buildingsY}),
                  standing(levelButton().size(houseSize.x - 40, 440), {middle, buildingsY - 40}),
                  standing(candyHeap("Packages03", 116, 6), crate - Vec2{0, 62}),
                  standing(image("HidePackage", commonSprite("crate")), crate),
                  door("DoorSpawn", "WorkerStartPositions").at(houseCorner.x + 150, buildingsY - 20),
                  kitchen(skin, index),
                  sceneCandy("SinglePackage", 50)
                      .at(pot.x, pot.y - 128)
                      .moving(motion::both(motion::bob({0, 7}, 1.1f), motion::sway(14, 1.7f))),
                  crew(), moneyBucket("Floor").at(bucket.x, bucket.y), buildingSite(skin),
                  managerSeat("FloorManager").at(118, controlsY).hidden(), levelFastButton().at(372, controlsY),
                  levelUpMark().at(494, controlsY - 112), unlockOffer(index)})
        .size(floorWidth, height)
        .pivot(Anchor::TopLeft)
        .at(floorsX + static_cast<float>(index) * floorWidth, 0)
        .culled(railLead)
        .with<FloorIdle>(index)
        .wire<FloorIdle>([](FloorIdle& built) { built.floorWorkerTemplate = floorWorker(); });
}

} // namespace

Layout floors(const Skin& skin) {
    // The lambda for `repeat` runs at once and may borrow `skin`. The one for `wire` runs when the
    // scene is built, possibly after `skin` is gone, and so keeps a copy.
    return point("Floors", 0, 0, repeat(floorCount, [&](int index) { return floor(skin, index); }))
        .with<FloorControler>()
        .wire<FloorControler>([skin](FloorControler& grid) {
            grid.railwayMidSprite = commonSprite("railMid");
            grid.railwayEndSprite = commonSprite("railEnd");
            grid.floorEvolutions = skin.stages("house");
            // The sprite numbers start at 1 and the list at 0, so baseLayer1 lands at position 0
            // and baseLayer6 at 5.
            for (int fruit = 1; fruit <= 6; ++fruit)
                grid.f2DifferentFruitSpirtes.push_back("candies/a2/baseLayer" + std::to_string(fruit));
            grid.idleOverviewTransform = grid.tryFind("IdleOverviewButton");
        });
}

} // namespace quorrin::strip
