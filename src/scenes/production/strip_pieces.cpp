/*
 * Makes the pieces that floors, harbour and station share: money buckets, doors, buildings with
 * level controls, tap hints and smoke. They are returned as layouts without a final place, and the
 * caller positions them. A door is the one with a course of events: its "Spawn" trigger plays the
 * clip in doorGraph, and the clip's event sends DoorSpawn on to its target.
 */
#include "scenes/production/strip.hpp"

#include "core/rewards/coin_changer.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "platform/animation/animator.hpp"
#include "production/elements/element_controls.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/motion/vovuv_walk_animation.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "ui/kit.hpp"

namespace quorrin::strip {
namespace {

// Rises fast and then slows: the offset starts at -60, is -157.5 after half the time and ends at
// -190. Alpha stays 1 until a third of the time is left, at about 0.73 seconds, and then falls to
// 0. The clamp on `done` keeps the label there, invisible, if it lives longer.
Pose floatUp(float seconds) {
    constexpr float duration = 1.1f;
    const float done = std::min(seconds / duration, 1.0f), left = 1 - done;
    return {.offset = {0, -60 - 130 * (1 - left * left)}, .alpha = std::min(left * 3, 1.0f)};
}

Layout floatingAmount() {
    return label("Delta", "", theme::outlined.sized(42))
        .size(260, 64)
        .at(0, 0)
        .sortingOrder(Hints)
        .moving(motion::both(motion::popIn(), floatUp));
}

// The figure swells from 0.3 to 1.1 and settles at 1 after 0.45 seconds, which is when the event
// fires, so it sets off at full size. The clip lasts 0.05 longer, which leaves the event inside
// it. The keys address the child "Animation" that door() creates.
const AnimatorGraph& doorGraph() {
    constexpr float appearing = 0.45f;
    static const AnimatorGraph graph =
        AnimatorGraph()
            .state("Closed")
            .state("Spawn", Clip(appearing + 0.05f)
                                .keys("Animation", Clip::Property::Scale, {{0, 0.3f}, {0.3f, 1.1f}, {appearing, 1}})
                                .event(appearing, [](Animator& door) { door.get<DoorSpawn>()->FindAndMoveToTarget(); }))
            .transition(AnimatorGraph::anyState, "Spawn", whenTriggered("Spawn"))
            .atEnd("Spawn", "Closed");
    return graph;
}

} // namespace

// For sprites that are the same in every skin; the others come from Skin::sprite.
std::string commonSprite(const std::string& name) {
    return "production/common/" + name;
}

Layout point(std::string name, float x, float y, Layouts children) {
    return group(std::move(name), std::move(children)).at(x, y);
}

Layout moneyBucket(const std::string& idleName) {
    // The name passed to MoneyBucket also picks the look: exactly "Floor" gives the small bucket,
    // any other name the station bin.
    const bool isSmall = idleName == "Floor";
    const Vec2 size = isSmall ? Vec2{150, 120} : Vec2{220, 150};
    // The contents follow from the size: for a floor the heap is 140 wide and centred at 75, and
    // the text sits at 120 * 0.56, about 67. The coin and the text start hidden.
    return group("MoneyBucket", {candyHeap("Bucket", size.x - 10).pivot(Anchor::Bottom).at(size.x / 2, 26),
                                 image(commonSprite(isSmall ? "bucket" : "stationBin")),
                                 image("Coin", "icons/coin").size(48).at(12, 26).with<CoinChanger>().hidden(),
                                 label("MBText", "", theme::outlined.sized(isSmall ? 34 : 42))
                                     .size(size.x + 10, 56)
                                     .at(size.x / 2, size.y * 0.56f)
                                     .hidden()})
        .size(size.x, size.y)
        .pivot(Anchor::Bottom)
        .with<MoneyBucket>(idleName, floatingAmount());
}

// `targetsPath` is looked up from the door's parent when the scene is built, so the door must be
// placed beside, not inside, the branch that holds its targets. The callback keeps its own copy of
// the path, as it runs later.
Layout door(std::string name, std::string targetsPath) {
    const Layout standIn = rodiveFigure().at(0, 0).scaled(workerScale).with<VovuvWalkAnimation>();
    return group(std::move(name), {image("Doorway", commonSprite("doorway"))
                                       .pivot(Anchor::Bottom)
                                       .at(0, 0)
                                       .moving(motion::popIn())
                                       .hidden(),
                                   point("Animation", 0, 0, {point("CityRori", 0, 0, {standIn})}).hidden()})
        .with<Animator>(&doorGraph())
        .with<DoorSpawn>()
        .wire<DoorSpawn>(
            [targetsPath](DoorSpawn& spawn) { spawn.targetTransforms = spawn.object().parent()->child(targetsPath); });
}

Layout levelledBuilding(std::string name, const std::string& sprite, Vec2 topLeft, float controlsX) {
    // `controlsX` is a strip position, and the building's children count from its corner: the
    // harbour passes 905 with a corner at 610, which puts its button at 295.
    const Vec2 controls = Vec2{controlsX, controlsY} - topLeft;
    return image(std::move(name), sprite)
        .pivot(Anchor::TopLeft)
        .at(topLeft.x, topLeft.y)
        .holding({levelFastButton().at(controls.x, controls.y), levelUpMark().at(controls.x + 128, controls.y - 112)})
        .with<Button>()
        // Workers and buckets are among its children, and they must not flinch.
        .wire<Button>([](Button& button) { button.dips = false; });
}

// Starts hidden. The harbour and the train find their arrow by the name given here.
Layout tapHint(std::string name) {
    return pointer(std::move(name), Pointing::Down).sortingOrder(Hints).with<YieldsToLessons>().hidden();
}

Layout smokePlume(float rise) {
    constexpr int puffs = 3;
    // The three puffs are a third of a cycle apart, so the smoke never stops. The cast matters: in
    // whole numbers i / puffs would be 0 for all three. They drift left by a quarter of their
    // rise, 42.5 for a rise of 170.
    return point("Smoke", 0, 0, repeat(puffs, [rise](int i) {
                     return image(commonSprite("smoke"))
                         .size(76)
                         .at(0, -16)
                         .moving(motion::puff({-rise / 4, -rise}, 2.7f, static_cast<float>(i) / puffs));
                 }));
}

} // namespace quorrin::strip
