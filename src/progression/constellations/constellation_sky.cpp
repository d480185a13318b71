/*
 * Builds the sky behind the skill screen: a starfield, a camera and a world of planets and two
 * figures. Each row of the figure table is joined by index with the skills of its lane, giving one
 * node per skill, a path to the next one and a marker for the camera. Taps go to the controller,
 * which later finds the nodes and their parts by name and switches the hidden ones on. Names and
 * child order are therefore part of the contract between the two.
 */
#include "platform/scene/camera.hpp"
#include "progression/constellations/constellation.hpp"
#include "progression/constellations/constellations_scene.hpp"
#include "progression/constellations/skill_tree_panel_controller.hpp"
#include "ui/kit.hpp"

#include <numbers>

namespace quorrin {
namespace {

using Controller = SkillTreePanelController;

/// A constellation's picture, and where its skills sit on it, in lane order.
struct Figure {
    SkillConstellations colour;
    const char* name;
    const char* sprite;
    float left;
    // Indexed by position in the lane, so a lane may have at most 18 skills; a longer one would
    // read past the end.
    Vec2 places[18];
};

// clang-format off
constexpr Figure figures[] = {
    {SkillConstellations::Praline, "Chocolate Constellation", "skills/sky/ChocolateConstellation", 0,
     {{540, 1400}, {330, 1360}, {240, 1170}, {150, 980}, {130, 770}, {210, 580}, {360, 440}, {540, 300}, {720, 440},
      {870, 580}, {950, 770}, {930, 980}, {840, 1170}, {650, 1200}, {460, 1100}, {370, 890}, {530, 720}, {700, 900}}},
    {SkillConstellations::Icecream, "Ice Cream Constellation", "skills/sky/IcecreamConstellation", 1300,
     {{540, 1500}, {430, 1320}, {350, 1130}, {260, 950}, {160, 770}, {200, 570}, {330, 420}, {420, 240}, {640, 210},
      {740, 400}, {880, 560}, {920, 770}, {820, 950}, {730, 1140}, {540, 1060}, {480, 850}, {660, 730}, {520, 570}}},
};
// clang-format on

constexpr Vec2 figureSize{1080, 1700};
// Serves two ends: the name tag hangs here, and skillNode measures from here how far a node pulls
// the camera.
constexpr Vec2 figureCentre{540, 860};
// The figures together span 0 to 1300 + 1080 = 2380, so x = 1190 is the middle of both.
constexpr ConstellationCameraMover::View overview{{1190, 900}, .45f};
constexpr float closeupZoom = .8f;
/// The controls cover the lower part of the screen, so the camera looks at a point below the figure's centre.
constexpr Vec2 closeupCentre{540, 1125};
/// The camera leans only this far towards a selected skill, which keeps every other one within reach.
constexpr Vec2 lean{.22f, .06f};
constexpr float nodeSide = 180;
constexpr Vec2 nodeCentre{nodeSide / 2, nodeSide / 2};

// A group without a picture: what counts is its position, which can be read back in world space
// once the scene is built.
Layout marker(std::string name, Vec2 point) {
    return group(std::move(name)).at(point.x, point.y);
}

// Stretches a strip from this node's centre to the next. The left pivot keeps its start on the
// node while it turns. From {540, 1400} to {330, 1360} the way is {-210, -40}, which gives a
// length of about 214 and a turn of about -169 degrees. A zero way still makes an object, of
// length 0, so a lookup by name finds one on the last node too.
Layout path(std::string name, std::string sprite, Vec2 way) {
    return image(std::move(name), way == Vec2{} ? "" : std::move(sprite), Image::Fit::Stretch)
        .size(way.length(), 24)
        .pivot(Anchor::Left)
        .at(nodeCentre.x, nodeCentre.y)
        .rotated(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

Layout skillNode(const Figure& figure, int index) {
    const auto lane = skillLane(figure.colour);
    const Vec2 place = figure.places[index];
    const Vec2 wayToNext = index + 1 < std::ssize(lane) ? figure.places[index + 1] - place : Vec2{};
    // For the node at {130, 770} the distance from the figure's centre is {-410, -90}. Scaled by
    // the lean it is {-90.2, -5.4}, so the camera looks at {449.8, 1119.6}.
    const Vec2 lookAt = closeupCentre + (place - figureCentre) * lean;
    const Layout stars = image("Star", "").size(160, 38).anchor(Anchor::Centre, 0, 92);
    const Layout face =
        group("Face", {image("selection", "skills/nodes/selection").size(220).moving(motion::spin(14)).hidden(),
                       image("skills/nodes/locked"),
                       image("Unlockable", "skills/nodes/available").moving(motion::pulse(.06f, 1.4f)).hidden(),
                       image("Bought", "skills/nodes/bought").holding({stars}).hidden(),
                       image("Skill", skillSprite(lane[index])).size(104),
                       image("upgradearrow", "skills/nodes/upgradearrow")
                           .anchor(Anchor::Centre, 58, -50)
                           .moving(motion::bob({0, 5}, 1.2f))
                           .hidden()});
    // The tap carries just an index, which the controller applies to the lane that is active at
    // that moment.
    const Layout button =
        tapArea("Button").onClick<Controller>([index](Controller& panel) { panel.setScrollBarPosition(index); });
    // The group is named after the skill because the controller looks the skill up by its node's
    // name. The marker is a child of the node, so the look-at point is converted from figure to
    // node coordinates: the node's centre lies on its place, hence minus place plus nodeCentre.
    return group(lane[index].name,
                 {path("", "skills/nodes/path", wayToNext), path("path (1)", "skills/nodes/path-lit", wayToNext), face,
                  button, marker("Camera_Position", lookAt - place + nodeCentre)})
        .size(nodeSide)
        .at(place.x, place.y);
}

Layout constellation(const Figure& figure) {
    const SkillConstellations colour = figure.colour;
    const Layouts nodes =
        repeat(static_cast<int>(skillLane(colour).size()), [&](int index) { return skillNode(figure, index); });
    const Layout nameTag =
        column("NameTag", {image(skillPointSprite(colour)).size(340).moving(motion::bob({0, 14}, 3)),
                           paragraph("Name", Text{continentNameKey(colour)}, theme::outlined.sized(104))})
            .width(760)
            .at(figureCentre.x, figureCentre.y);
    const Layout button =
        tapArea("Button").onClick<Controller>([colour](Controller& panel) { panel.OnConstellationClicked(colour); });
    // The skills start transparent and deaf to input, so at first a tap on the figure reaches its
    // own button and chooses the whole constellation.
    return group(figure.name,
                 {image("Figure", figure.sprite).holding({nameTag, button}),
                  group("Skills", nodes).alpha(0).ignoresInput(), marker("Closeup_Position", closeupCentre)})
        .size(figureSize.x, figureSize.y)
        .pivot(Anchor::TopLeft)
        .at(figure.left, 0)
        .with<Constellation>();
}

Layout planets() {
    struct Planet {
        const char* sprite;
        Vec2 place;
        float width;
    };
    constexpr Planet table[] = {
        {"donut", {90, 300}, 150},    {"cookie", {40, 1400}, 130},  {"candy", {1090, 250}, 240},
        {"donut", {2280, 1330}, 150}, {"cookie", {2300, 260}, 120}, {"candy", {1440, 1400}, 200},
        {"candy", {500, 2650}, 420},  {"donut", {1900, -450}, 300},
    };
    const Layouts bodies = repeat(std::size(table), [&](int index) {
        // Shifts each body's motion a little against the one before, so that they do not bob and
        // sway in unison.
        const float phase = .29f * static_cast<float>(index);
        return image(std::string("skills/sky/planet-") + table[index].sprite)
            .width(table[index].width)
            .at(table[index].place.x, table[index].place.y)
            .moving(motion::both(motion::bob({0, 14}, 6, phase), motion::sway(8, 9, phase)));
    });
    return group("Planets", {group("tilt_axis", {group("rotation_axis", bodies)})}).with<planetsLookAt>(5.0f);
}

Layout starfield() {
    constexpr int sparkleCount = 16;
    // Spreads the sparkles by arithmetic instead of a table: x wraps round at the canvas width, y
    // runs from 170 to 1775, and the sizes repeat as 22, 31, 40.
    const Layouts sparkles = repeat(sparkleCount, [](int index) {
        const auto step = static_cast<float>(index);
        return image("skills/sky/sparkle")
            .size(22 + static_cast<float>(index % 3) * 9)
            .at(std::fmod(70 + 413 * step, canvasSize.x), 170 + 107 * step)
            .moving(motion::twinkle(2.6f, .37f * step));
    });
    // Starts left of the canvas, at x = -300, so that it flies into view.
    const Layout comet = image("skills/sky/comet").at(-300, 130).rotated(14).moving(motion::drift({6000, 1500}, 14));
    return image("skills/sky/starfield").fill().blocksInput().holding(sparkles).holding({comet});
}

} // namespace

Layout constellationSky() {
    const Layout world =
        group({planets(), constellation(figures[0]), constellation(figures[1])}).whenBuilt([](Object& sky) {
            // The camera is found through the parent, so its group must stay a sibling of this
            // world. The starfield is outside the world and is not given this camera.
            sky.camera = sky.parent()->child<Camera>("Constellation_Camera");
        });
    return group({starfield(),
                  group("Constellation_Camera").with<Camera>().with<ConstellationCameraMover>(overview, closeupZoom),
                  world});
}

} // namespace quorrin
