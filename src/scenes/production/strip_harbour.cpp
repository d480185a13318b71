/*
 * Builds the harbour, its transport worker and the ship that sails between the quay and the
 * horizon, and wires them to ShipControler. The worker has two animators: the outer one moves him
 * along his way and calls PickUp or PutDown on arrival, and the one on his figure plays the stoop
 * and then reports to VovuvWalkAnimation. The ship's size and sideways swing follow from its
 * position alone, so whatever moves it need not care about its looks.
 */
#include "scenes/production/strip.hpp"

#include "customisation/candy/candy_layouts.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "platform/animation/animator.hpp"
#include "production/elements/element_controls.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/motion/vovuv_walk_animation.hpp"
#include "scenes/production/vehicle_look.hpp"
#include "ui/kit.hpp"

namespace quorrin::strip {
namespace {

// In the strip's coordinates. Things held by the harbour have to subtract it.
constexpr Vec2 harbourCorner{610, buildingsY - 560};
/// The middle of the ship's waterline at the quay, and at the island on the horizon.
constexpr Vec2 berth{280, 1490}, farPort{290, 990};
// The ship's size at farPort, as a share of its size at the berth.
constexpr float farScale = 0.3f;

/// Shrinks the ship as it sails towards the horizon.
class ShipLook : public VehicleLook {
public:
    // The ship is mirrored while "front" is false.
    ShipLook() : VehicleLook("front", false) {}

protected:
    void onPresent(Look& look) override {
        // 0 at the berth and 1 at the far port. Halfway, at y = 1240, it is 0.5, which gives a
        // scale of 0.65 and a swing of -440 * 0.25 = -110. The swing is 0 at both ends, so the
        // ship meets its ports exactly. Nothing clamps the value, so a ship beyond either port
        // would go on growing or shrinking.
        const float away = (berth.y - object().position().y) / (berth.y - farPort.y);
        const float scale = 1 - (1 - farScale) * away;
        look.pose.scale = {scale, scale};
        // It swings out round the end of the pier.
        look.pose.offset.x = -440 * away * (1 - away);
    }
};

// On the way to the station the worker's place runs from 0 to 1, on the way back from 1 to 0. The
// event sits at the very end of the clip, so he picks up or puts down only once he has arrived.
Clip walk(bool towardsStation) {
    constexpr float walkSeconds = 2;
    return Clip(walkSeconds)
        .drive([=](Animator& worker, float done) {
            worker.get<TransportWorker>()->placeOnTheWay(towardsStation ? done : 1 - done);
        })
        .event(walkSeconds, [=](Animator& animator) {
            const auto worker = animator.get<TransportWorker>();
            towardsStation ? worker->PickUp() : worker->PutDown();
        });
}

// The graph is built on the first call and then shared; being static, it outlives the animators
// that get its address. Both walks start from Standing only, so a trigger does not break off a
// walk under way.
const AnimatorGraph& walkGraph() {
    static const AnimatorGraph graph = AnimatorGraph()
                                           .state("Standing")
                                           .state("Return", walk(true))
                                           .state("Deliver", walk(false))
                                           .transition("Standing", "Return", whenTriggered("Return"))
                                           .transition("Standing", "Deliver", whenTriggered("Deliver"))
                                           .atEnd("Return", "Standing")
                                           .atEnd("Deliver", "Standing");
    return graph;
}

const AnimatorGraph& bodyGraph() {
    constexpr float stoopSeconds = 0.3f;
    // Makes the stoop clip for either job. `done` is a pointer to the method that is called when
    // the stoop ends, so the next step waits for the movement.
    const auto stoop = [](void (VovuvWalkAnimation::*done)()) {
        return rodiveStoopClip(stoopSeconds).event(stoopSeconds, [done](Animator& rig) {
            (*rig.get<VovuvWalkAnimation>().*done)();
        });
    };
    // Unlike the walks, a stoop may start from any state. Afterwards the figure goes to "Idle", a
    // state that rodiveGraph() has to supply.
    static const AnimatorGraph graph = rodiveGraph()
                                           .state("Pickup", stoop(&VovuvWalkAnimation::PickupDone))
                                           .state("Putdown", stoop(&VovuvWalkAnimation::PutdownDone))
                                           .transition(AnimatorGraph::anyState, "Pickup", whenTriggered("Pickup"))
                                           .transition(AnimatorGraph::anyState, "Putdown", whenTriggered("Putdown"))
                                           .atEnd("Pickup", "Idle")
                                           .atEnd("Putdown", "Idle");
    return graph;
}

// Serves as the first worker in harbour() and as ShipControler's template for more.
Layout transportWorker() {
    return point("TransportWorker", 0, 0,
                 {rodiveFigure(&bodyGraph()).at(0, 0).scaled(workerScale).with<VovuvWalkAnimation>()})
        .with<Animator>(&walkGraph())
        .with<TransportWorker>();
}

Layout ship(const Skin& skin) {
    // The pivot is a point about 0.89 down the picture, so the ship sways about its waterline, and
    // the boat's position means the spot where it meets the water.
    constexpr Vec2 waterline{0.5, 410.0 / 460};
    const Layout hull = point("", 0, 0,
                              {candyHeap("full", 250).pivot(Anchor::Bottom).at(-5, -92),
                               image(skin.sprite("ship")).pivot(waterline).at(0, 0)})
                            .moving(motion::both(motion::sway(1.8f, 3.6f), motion::bob({0, 6}, 2.7f)));
    // The foam belongs to Body and not to the hull, so it turns with the ship but does not rock
    // with it. The waves lie at -135, 0 and 135, each 0.3 behind the last.
    const Layouts foam = repeat(3, [](int i) {
        return image(commonSprite("wave"))
            .at(static_cast<float>(i - 1) * 135, 36)
            .moving(motion::bob({14, 3}, 2.7f, static_cast<float>(i) * 0.3f));
    });
    // VehicleLook looks up "Body" and the candy heap by itself, so both must be in here. The tap
    // area and the arrow stay outside Body and are not mirrored when the ship turns.
    return point("Boat_rig Variant", berth.x, berth.y,
                 {point("Body", 0, 0, {hull}).holding(foam).scaled(0.94f),
                  tapArea("ClickArea").size(480, 380).at(0, -150).onClick(&ShipControler::activateShip),
                  tapHint("ShipArrow").at(-130, -270)})
        .sortingOrder(Vehicles)
        .with<Animator>(&VehicleLook::graph())
        .with<ShipLook>();
}

Layout harbour(const Skin& skin) {
    // Both start as strip positions and become positions within the harbour: the pier's x is 530 -
    // 610 = -80, to the left of the building's edge.
    const Vec2 pier = Vec2{530, 1232} - harbourCorner, home = Vec2{800, 1180} - harbourCorner;
    return levelledBuilding("Harbour", skin.sprite("harbour1"), harbourCorner, 905)
        .holding({image("Walkway", commonSprite("pier")).scaled(0.66f).at(pier.x, pier.y),
                  point("HarbourMoneyBucket", 0, 0,
                        {point("HarbourUnloadingStations", 0, 0, {point("UnloadingStation", home.x, home.y)})}),
                  transportWorker()});
}

} // namespace

// ShipStart and ShipFinish are the same two points that ShipLook measures between; if they moved
// apart, the ship would arrive at the wrong size. The door finds HarbourUnloadingStations through
// this group, their common parent.
Layout shipObjects(const Skin& skin) {
    return point("ShipObjects", 0, 0,
                 {harbour(skin), door("DoorSpawnHarbour", "HarbourUnloadingStations").at(850, buildingsY - 20),
                  moneyBucket("Ship").at(640, 1240).sortingOrder(Bins), managerSeat("ShipManager").at(652, controlsY),
                  point("ShipStart", berth.x, berth.y), point("ShipFinish", farPort.x, farPort.y),
                  point("CoinStartPoint", berth.x, berth.y - 170), point("Ship", 0, 0, {ship(skin)}).with<ShipIdle>()})
        .with<ShipControler>()
        .stepOrder(2)
        .wire<ShipControler>([skin](ShipControler& port) {
            port.harbourEvolutions = skin.stages("harbour");
            port.walkways = {commonSprite("pier"), commonSprite("pierIce")};
            port.shipArrow = port.child("ShipArrow");
            port.coinStartPoint = port.child("CoinStartPoint");
            port.transportWorkerTemplate = transportWorker();
        });
}

} // namespace quorrin::strip
