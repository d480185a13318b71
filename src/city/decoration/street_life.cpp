/*
 * Lays out the moving life of the town and the figures beside its buildings. streetLife puts
 * everything under one object that carries the street graph, on which the walkers and the bird
 * chaser travel. Spawn points create the walkers; StreetTraffic spaces them out twice a second and
 * adds one while fewer than six are left. The neighbours stay invisible until AnimationChanger
 * sets a bool on their animators. figurePlace stands apart: it builds the hidden figures that
 * VovuvAnimations brings out.
 */
#include "city/decoration/street_life.hpp"

#include "city/decoration/animation_changer.hpp"
#include "city/decoration/walkers.hpp"
#include "core/scripts.hpp"
#include "core/view/position_renderer_sorter.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "customisation/figures/vovuv_outfit.hpp"
#include "customisation/figures/worker_sprite_manager.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/animation/motions.hpp"
#include "platform/navigation/path_agent.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

constexpr float figureScale = .58f;
constexpr float strollingSpeed = 85;
/// Over all that is sorted by depth, and under the offers.
constexpr int skySortingOrder = 90'000;

constexpr float streetYs[] = {960, 1460, 1940, 2350, 2740};
constexpr float westEnd = 80, westLane = 465, mainLane = 1080, eastLane = 1695, eastEnd = 2080;
constexpr Vec2 townSquare{mainLane, 1460};
/// Far from the main lane, which every longer walk takes anyway.
constexpr Vec2 spawnPoints[] = {{westEnd, 960},  {1830, 960},     {westEnd, 1460}, {eastEnd, 1460},
                                {westEnd, 1940}, {eastEnd, 1940}, {260, 2350},     {1080, 2350},
                                {1900, 2350},    {westEnd, 2740}, {1490, 2740}};

// Five streets run across the town. The main lane joins the upper three and the side lanes the
// lower three, so the middle street, at 1940, is the only link between the two halves. A walk from
// 960 to 2740 goes down the main lane, along that street and down a side lane.
PathGraph streets() {
    PathGraph graph;
    for (const float y : streetYs)
        graph.addPath({{westEnd, y}, {westLane, y}, {mainLane, y}, {eastLane, y}, {eastEnd, y}});
    graph.addPath({{mainLane, streetYs[0]}, {mainLane, streetYs[1]}, {mainLane, streetYs[2]}});
    for (const float x : {westLane, eastLane})
        graph.addPath({{x, streetYs[2]}, {x, streetYs[3]}, {x, streetYs[4]}});
    return graph;
}

// Walkers.

/// Gives a walker a hat, a pace and a side of the street of its own, and the city's mood.
class Townsperson : public Component {
public:
    /// Dawdles while somebody is just ahead on the same way, so that no queues form.
    void keepDistance(const std::vector<Handle<PathAgent>>& crowd) {
        // A walker is held up when another is within 260, lies ahead and heads roughly the same
        // way; the sign of a dot product tests both directions. The walker's own entry in the
        // crowd has a zero gap, so it never holds itself up. Of two in a row, only the one behind
        // slows down.
        constexpr float elbowRoom = 260, dawdling = .45f;
        PathAgent& agent = *get<PathAgent>();
        const auto isAlong = [way = agent.heading()](Vec2 other) { return way.x * other.x + way.y * other.y > 0; };
        const bool isHeldUp = std::ranges::any_of(crowd, [&](const Handle<PathAgent>& other) {
            const Vec2 gap = other->place() - agent.place();
            return gap.squaredLength() < elbowRoom * elbowRoom && isAlong(gap) && isAlong(other->heading());
        });
        // Dawdling replaces the pace instead of scaling it: a pace of .8 gives a speed of 68 and
        // 1.25 gives 106.25, yet both drop to 38.25. The animation gets the same factor, so the
        // steps match the ground covered.
        const float stride = isHeldUp ? dawdling : pace;
        agent.speed = strollingSpeed * stride;
        child<Animator>("Rori")->setFloat("speed_multiplier", stride);
    }

protected:
    void onStart() override {
        const Outfits& outfits = scripts<OutfitManager>()->getAllOutfits();
        // Locked outfits can turn up here too. The list must not be empty.
        const Outfit& outfit = *outfits[Random::range(0, static_cast<int>(outfits.size()))];
        const auto look = WorkerSpriteManager::GetVovuvOutfitForIdleTypeAndName(outfit.oufitForType, outfit.outfitName);
        child<Image>("front_hats")->setSprite(look.frontHat);
        child<Image>("back_hats")->setSprite(look.backHat);
        child<WorkerSpriteResolvers>("Rori")->setVovuvMood();

        pace = Random::range(.8f, 1.25f);
        // Shifts only the figure and not the agent, so walkers on one path line stand apart while
        // their routes stay on it.
        child("Rori")->setPosition({Random::range(-26.f, 26.f), Random::range(4.f, 36.f)});
    }

private:
    float pace = 1;
};

/// Keeps a few walkers on the streets, well apart.
class StreetTraffic : public Component {
protected:
    void onStart() override { startRoutine(directTraffic()); }

private:
    // SpawnAll fills the streets at first. Walkers vanish at their goals, and once fewer than six
    // remain, each half-second round adds one. They are created beneath the spawn points, which
    // belong to this object, so the search for agents finds them.
    Routine directTraffic() {
        constexpr std::size_t fewestWalkers = 6;
        co_await nextFrame();
        get<RoriSpawn>()->SpawnAll();
        for (;;) {
            co_await seconds(.5);
            const auto crowd = object().getAllInChildren<PathAgent>();
            for (const auto& walker : crowd)
                walker->get<Townsperson>()->keepDistance(crowd);
            if (crowd.size() < fewestWalkers) loneliestPoint(crowd)->SpawnRori();
        }
    }

    Handle<RoriSpawn> loneliestPoint(const std::vector<Handle<PathAgent>>& crowd) const {
        return std::ranges::max(object().getAllInChildren<RoriSpawn>(), {}, [&](const Handle<RoriSpawn>& point) {
            // The winner is the point whose nearest walker is farthest away: with nearest walkers
            // at 300 and 900, the second wins. Squaring keeps that order. With no walkers every
            // point stays at infinity and the first is taken.
            float nearest = INFINITY;
            for (const auto& walker : crowd)
                nearest =
                    std::min(nearest, (walker->place() - walker->area().placeOf(point->object())).squaredLength());
            return nearest;
        });
    }
};

// Despite its name, "Out" fades the walker in. NaviRori sets "fadeout" at the goal, and the event
// at the end of "FadeOut" destroys the walker, which lowers the crowd that StreetTraffic counts.
const AnimatorGraph& walkerGraph() {
    constexpr float fade = .5f;
    static const AnimatorGraph graph =
        AnimatorGraph()
            .state("Out", Clip(fade).keys("", Clip::Property::Alpha, {{0, 0}, {fade, 1}}))
            .state("FadeOut", Clip(fade)
                                  .keys("", Clip::Property::Alpha, {{0, 1}, {fade, 0}})
                                  .event(fade, [](Animator& walker) { walker.object().destroy(); }))
            .transition("Out", "FadeOut", whenTriggered("fadeout"));
    return graph;
}

Layout walkers() {
    const Layout walker = group("Walker", {rodiveFigure().at(0, 0).scaled(figureScale)})
                              .with<PathAgent>(strollingSpeed)
                              .with<Trigger>(20.f)
                              .with<Animator>(&walkerGraph())
                              .with<PositionRendererSorter>()
                              .with<Townsperson>()
                              .with<NaviRori>();
    const auto spawnPoint = [&](Vec2 place) {
        return group("SpawnPoint").at(place.x, place.y).with<Trigger>(20.f).with<RoriSpawn>(walker);
    };
    // The town square is a spawn point too, since StreetTraffic calls SpawnAll on its own object.
    // The other points are its children, so their places are relative to it: {80, 960} becomes
    // {-1000, -500}.
    return spawnPoint(townSquare)
        .named("TownSquare")
        .holding(repeat(std::size(spawnPoints), [&](int index) { return spawnPoint(spawnPoints[index] - townSquare); }))
        .with<StreetTraffic>();
}

// Birds, and the child who chases one.

Layout bird() {
    static const AnimatorGraph graph =
        AnimatorGraph().state("Flying", Clip(.4f).looping().sprites("", {"city/common/bird_1", "city/common/bird_2"}));
    return image("city/common/bird_1").with<Animator>(&graph);
}

/// Weaves up and down a street.
class Fluttering : public Component {
public:
    explicit Fluttering(Vec2 centre) : centre(centre) {}

protected:
    void onFrame() override {
        constexpr Vec2 reach{860, 50};
        flown += Time::delta();
        // The sideways place follows the sine of this angle, so the sign of the cosine tells the
        // direction of flight and mirrors the bird on its way back. One lap takes about 44
        // seconds, with three waves up and down.
        const double angle = flown / 7;
        object().setPosition(centre + reach * Vec2{std::sin(angle), std::cos(angle * 3)});
        object().setScale({std::cos(angle) < 0 ? -1 : 1, 1});
    }

private:
    Vec2 centre;
    double flown = 0;
};

Layout chase() {
    constexpr Vec2 middle{mainLane, streetYs[2]};
    // The group moves at street level and the bird is drawn 150 above it, so the child has a
    // target on the ground. The group's sideways speed peaks at 860 / 7, about 123, and falls to
    // zero at the turns, so a child at 105 drops behind and catches up again.
    const Layout quarry = group("ChasedBird", {bird().width(64).at(0, -150)})
                              .at(middle.x, middle.y)
                              .sortingOrder(skySortingOrder)
                              .with<Fluttering>(middle);
    const Layout child = group("BirdChaser", {rodiveFigure().at(0, 16).scaled(.46f)})
                             .at(middle.x - 200, middle.y)
                             .with<PathAgent>(105.f)
                             .with<PositionRendererSorter>()
                             .with<FollowRori>()
                             .wire<FollowRori>([](FollowRori& follower) {
                                 follower.target = follower.find("ChasedBird");
                                 follower._tilemap = follower.find<TileMap>("Footprints");
                                 follower._tile = "city/common/footprints";
                                 follower.child<Animator>("Rori")->setFloat("speed_multiplier", 1.8f);
                             });
    return group({group("Footprints").with<TileMap>(60.f), quarry, child});
}

Layout flock() {
    return group(
        "Birds", repeat(5, [](int index) {
            // Periods from 26 to 38 keep the five birds from crossing in step.
            const float phase = .37f * static_cast<float>(index), period = 26 + 3 * static_cast<float>(index);
            return bird()
                .width(70)
                .at(-100, 520 + 480 * static_cast<float>(index))
                .moving(motion::both(motion::drift({2400, -260}, period, phase), motion::bob({0, 14}, 1.7f, phase)));
        }));
}

Layout snowfall() {
    constexpr int columns = 9, rows = 8;
    return group("Snow", repeat(columns * rows, [](int index) {
                     // The shift by index % 4 breaks up the grid: flake 10, in column 1 and row 1,
                     // starts at 240 + 160 = 400 across and 360 - 100 = 260 down.
                     const float phase = .618f * static_cast<float>(index);
                     const Vec2 start{240 * (index % columns) + 80 * (index % 4), 360 * (index / columns) - 100};
                     return image("city/common/snow")
                         .size(34)
                         .at(start.x, start.y)
                         .moving(motion::both(motion::puff({-70, 520}, 9, phase), motion::bob({18, 0}, 3.5f, phase)));
                 }));
}

// Figures that stay where they are.

const AnimatorGraph& cheeringGraph() {
    static const AnimatorGraph graph = AnimatorGraph().state("Cheering", rodiveCheerClip(.8f));
    return graph;
}

const AnimatorGraph& neighbourGraph() {
    // No transition leads back, so a neighbour who has come out keeps cheering.
    static const AnimatorGraph graph = AnimatorGraph()
                                           .state("Indoors", Clip(1).keys("", Clip::Property::Alpha, {{0, 0}}))
                                           .state("Cheering", rodiveCheerClip(.7f))
                                           .transition("Indoors", "Cheering", AnimationChanger::isCelebrating);
    return graph;
}

/// In the order of the AnimationChanger's list. The ice-cream houses are numbered from 1, so each celebration there
/// belongs to the plot before.
Layout neighbours(Location location) {
    // The seven places match the indices 0 to 6 in AnimationChanger's table, whose checked lookup
    // would throw if one were missing. In the second location index 5 moves from 1290 to 880,
    // where index 4 stands in the first.
    constexpr Vec2 places[] = {{110, 2312}, {190, 2322},  {330, 2322}, {405, 2312},
                               {880, 2312}, {1290, 2312}, {1640, 2702}};
    constexpr int atFirstHouse = 4;
    constexpr float plotWidth = 410;
    return group("Neighbours", repeat(std::size(places), [&](int index) {
                     const float shift = location == Location::Location2 && index >= atFirstHouse ? plotWidth : 0;
                     return rodiveFigure(&neighbourGraph())
                         .scaled(index % 2 ? .5f : figureScale)
                         .at(places[index].x - shift, places[index].y)
                         .with<PositionRendererSorter>()
                         .whenBuilt([](Object& figure) {
                             figure.getInParent<AnimationChanger>()->allAnimatorsWithChangeableAnmations.push_back(
                                 figure.get<Animator>());
                         });
                 }));
}

Layout skater() {
    const Motion glide = motion::both(motion::bob({330, 0}, 9), motion::bob({0, 22}, 4.5f));
    return rodiveFigure()
        .named("Skater")
        .scaled(figureScale)
        .culled(-1)
        .at(1080, 2770)
        .with<PositionRendererSorter>()
        .moving(motion::both(glide, motion::sway(12, 9, .25f)));
}

} // namespace

Layout streetLife(Location location) {
    const bool isWinter = location == Location::Location2;
    Layouts life{chase(), walkers(), neighbours(location),
                 (isWinter ? snowfall() : flock()).sortingOrder(skySortingOrder)};
    if (isWinter) life.push_back(skater());
    return group("StreetLife", life).ignoresInput().with<PathArea>(streets());
}

// VovuvAnimations finds the figure by the names of these nested groups, so they must change
// together with its paths.
Layout figurePlace(const std::string& groupName, float besideDoor) {
    const Layout figure = (groupName == "Entertainment" ? rodiveFigure(&cheeringGraph()) : rodiveFigure())
                              .at(0, 0)
                              .wire<Animator>([=](Animator& animator) {
                                  // Both values are captured by copy, because the wiring runs
                                  // after this function has returned.
                                  animator.setBool("working", groupName == "Rori_City_SCM");
                                  animator.setBool("flip", besideDoor < 0);
                              });
    const Layout variant =
        group("CityRori Variant", {figure}).size(0).scaled(figureScale).anchor(Anchor::Bottom, besideDoor, -8);
    return group("VovuvAnimations", {group(groupName, {variant.moving(motion::popIn())})}).hidden();
}

} // namespace quorrin
