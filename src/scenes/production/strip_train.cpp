/*
 * Builds the train, its station and the first stretch of track, and wires them to CarControler.
 * The train is measured from the rail below the middle of the wagon; its Body is scaled as a
 * whole, while coin, text and tap area lie outside and keep their size. TrainLook derives the
 * wheels' rotation from the train's position and the rocking from the animator's "moving", on top
 * of the turning and loading that VehicleLook does.
 */
#include "scenes/production/strip.hpp"

#include "core/rewards/coin_changer.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/time.hpp"
#include "production/elements/element_controls.hpp"
#include "production/train/car_controler.hpp"
#include "production/train/car_idle.hpp"
#include "production/train/conductor_controller.hpp"
#include "scenes/production/vehicle_look.hpp"
#include "ui/kit.hpp"

#include <numbers>

namespace quorrin::strip {
namespace {

// Applies to Body alone. The wheel calculation needs it too, since the wheels on screen are
// smaller than wheelRadius says.
constexpr float trainScale = 0.82f;
constexpr float wheelRadius = 34;
constexpr float startX = 1540;
constexpr Vec2 stationCorner{1180, buildingsY - 560};
// Measured from the rail below the middle of the wagon, before the train is scaled.
constexpr Vec2 wagonCorner{-100, -wheelRadius - 95}, engineCorner{96, -wheelRadius - 170};

/// Rolls the wheels over the rails and rocks the engine while the train runs.
class TrainLook : public VehicleLook {
public:
    // The train is mirrored while "flip" is true.
    TrainLook() : VehicleLook("flip", true) {}

protected:
    // Done here and not in onCreate, because overriding that would replace VehicleLook's own
    // lookup of animator, body and cargo.
    void onStart() override {
        wheels = child("Wheels");
        carriages = child("Carriages");
    }

    void onPresent(Look&) override {
        // The handles are empty until onStart has run.
        if (!wheels) return;
        // One turn covers the scaled circumference, about 175, so at x = 1540 a wheel has made
        // about 8.8 turns. As this depends on position and not on time, the wheels neither slip
        // nor spin while the train stands.
        const float turns = object().position().x / (2 * std::numbers::pi_v<float> * wheelRadius * trainScale);
        // A mirrored Body also reverses the sense of rotation, so the sign is swapped to keep the
        // wheels rolling the way the train goes.
        for (Object* wheel : wheels->children())
            wheel->pose.rotation = 360 * (facing < 0 ? -turns : turns);
        // The swing is 3 at a fast pace while running, and 1 at a slow one while standing. Wheels
        // are not part of Carriages and stay on the rail.
        const bool isRunning = animator->getBool("moving");
        carriages->pose.offset.y =
            static_cast<float>(std::sin(Time::now() * (isRunning ? 22 : 4)) * (isRunning ? 3 : 1));
    }

private:
    Handle<Object> wheels, carriages;
};

// The centre lies one radius above the rail, so the rim touches it at y = 0.
Layout wheel(float x) {
    return image(commonSprite("wheel")).at(x, -wheelRadius);
}

Layout train(const Skin& skin) {
    // He looks out of the hatch in the cab's roof.
    const Layout conductor =
        point("Conductor", engineCorner.x + 72, engineCorner.y + 44,
              {rodiveFigure().at(0, 0).scaled(0.68f).wire<Animator>([](Animator& rig) { rig.setBool("flip", true); })})
            .with<ConductorController>();
    // The heap's foot lies 26 below the wagon's upper edge. These pieces rock together because
    // they share this parent.
    const Layout carriages =
        point("Carriages", 0, 0,
              {candyHeap("full", 186).pivot(Anchor::Bottom).at(0, wagonCorner.y + 26),
               image(skin.sprite("wagon")).pivot(Anchor::TopLeft).at(wagonCorner.x, wagonCorner.y), conductor,
               smokePlume(130).at(engineCorner.x + 215, engineCorner.y + 10),
               image(skin.sprite("engine")).pivot(Anchor::TopLeft).at(engineCorner.x, engineCorner.y)});
    // The names "Wheels" and "Carriages" are what TrainLook looks up. The wagon's wheels come out
    // at -50 and 50, the engine's at 166 and 301.
    const Layout wheels = point("Wheels", 0, 0,
                                {wheel(wagonCorner.x + 50), wheel(wagonCorner.x + 150), wheel(engineCorner.x + 70),
                                 wheel(engineCorner.x + 205)});
    // The tutorial centres the view on the click area, and must then see both the station and the first house.
    return point("Train_rig Variant", startX, railY,
                 {point("Body", 0, 0, {carriages, wheels}).scaled(trainScale),
                  image("Coin", "icons/coin").size(44).at(-84, -92).with<CoinChanger>().hidden(),
                  label("Text", "", theme::outlined.sized(36)).size(150, 52).at(4, -68).hidden(),
                  tapArea("ClickArea")
                      .size(460, 180)
                      .at(floorsX - startX, -76)
                      .onClick(&CarControler::activateCarOnClick),
                  tapHint("TrainArrow").at(220, -230)})
        .sortingOrder(Vehicles)
        .with<Animator>(&VehicleLook::graph())
        .with<TrainLook>();
}

Layout station(const Skin& skin) {
    // Bin and loading point are tied to startX, where the train stands, and then converted to the
    // station's own coordinates: the bin's x is 1540 - 14 - 1180 = 346. If startX moves, they move
    // along.
    const Vec2 bin = Vec2{startX - 14, bucketsY - 14} - stationCorner;
    const Vec2 pickUp = Vec2{startX - 268, 1180} - stationCorner;
    return levelledBuilding("CarToHarbourStation", skin.sprite("station1"), stationCorner, stationX + 372)
        .holding({moneyBucket("Train").at(bin.x, bin.y).sortingOrder(Bins),
                  point("CarToHarbourLoadingpoints", 0, 0, {point("LoadingPoint", pickUp.x, pickUp.y)})});
}

} // namespace

Layout carObjects(const Skin& skin) {
    // Ends at floorsX + railLead, exactly where the first floor's own piece of railway begins.
    const Layout track = image("Track", commonSprite("rail"), Image::Fit::Tile)
                             .size(floorsX + railLead - stationX, 70)
                             .pivot(Anchor::TopLeft)
                             .at(stationX, railY - 10);
    // CarStartingPoint and the train itself share one position, so the train begins at its stop.
    return point("CarObjects", 0, 0,
                 {track,
                  image(commonSprite("buffer")).scaled(0.9f).pivot(Anchor::BottomLeft).at(stationX - 10, railY + 20),
                  station(skin), managerSeat("CarManager").at(stationX + 118, controlsY),
                  point("CarStartingPoint", startX, railY), point("Car", 0, 0, {train(skin)}).with<CarIdle>()})
        .with<CarControler>()
        .stepOrder(1)
        .wire<CarControler>([skin](CarControler& line) {
            line.trainStationEvolutions = skin.stages("station");
            line.trainArrow = line.child("TrainArrow");
        });
}

} // namespace quorrin::strip
