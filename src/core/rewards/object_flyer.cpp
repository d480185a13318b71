/*
 * Flies one reward icon to its counter by blending two smoothed movements, a fall and a homing,
 * that start with the same random velocity. The weight shifts from the first to the second during
 * the first second. On arrival the counter bounces, and the icon's pop clip ends by destroying it.
 * If its scene unloads in mid-flight, a copy in the counter's scene takes over.
 */
#include "core/rewards/object_flyer.hpp"

#include "platform/animation/animator.hpp"
#include "platform/animation/motions.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

constexpr float largestStartSpeed = 900;
constexpr float arrivalDistance = 50;
constexpr Vec2 fall{0, 1000};
constexpr float fallSmoothing = 1, homingSmoothing = 0.5f;
/// Degrees of tilt for each pixel a second sideways.
constexpr float tilt = 0.01f;
constexpr float chestSide = 150;

constexpr const char* chestSprites[] = {"collectibles/chests/Common-closed", "collectibles/chests/Rare-closed",
                                        "collectibles/chests/Epic-closed", "collectibles/chests/Legendary-closed"};

// One graph, built on first use, serves all icons. Its event at 0.16 seconds, the end of the pop,
// is what removes an icon that has arrived.
const AnimatorGraph& flyerGraph() {
    constexpr float popSeconds = 0.16f;
    static const AnimatorGraph graph =
        AnimatorGraph()
            .state("Fly")
            .state("Pop", Clip(popSeconds)
                              .keys("", Clip::Property::Scale, {{0, 1}, {popSeconds, 1.4f}})
                              .keys("", Clip::Property::Alpha, {{0, 1}, {popSeconds, 0}})
                              .event(popSeconds, [](Animator& icon) { icon.get<ObjectFlyer>()->DestroyCash(); }))
            .transition("Fly", "Pop", whenTriggered("Pop"));
    return graph;
}

} // namespace

Layout flyerLayout() {
    return image("Flyer", "")
        .size(76)
        .at(0, 0)
        .ignoresInput()
        .moving(motion::popIn())
        .with<Animator>(&flyerGraph())
        .with<ObjectFlyer>();
}

void ObjectFlyer::InitInstance(double amount, const SpawnObjects::ObjectTarget& destination) {
    amount_ = amount;
    launch(destination.image->sprite(), destination);
}

void ObjectFlyer::InitInstance(int chestRarity, const SpawnObjects::ObjectTarget& destination) {
    object().setSize({chestSide, chestSide});
    // A rarity outside the table takes the nearest end: -1 gives the common chest and 7 the
    // legendary one.
    launch(chestSprites[std::clamp<int>(chestRarity, 0, std::ssize(chestSprites) - 1)], destination);
}

void ObjectFlyer::launch(const std::string& sprite, const SpawnObjects::ObjectTarget& destination) {
    target = destination;
    get<Image>()->setSprite(sprite);
    homingVelocity.x = Random::range(-largestStartSpeed, largestStartSpeed);
    homingVelocity.y = Random::range(-largestStartSpeed, largestStartSpeed);
    fallingVelocity = homingVelocity;
}

void ObjectFlyer::onDestroy() {
    // No copy is made for an icon that has popped, that was destroyed on its own while its scene
    // stays, or that has lost its counter.
    if (hasPopped || !object().scene().isUnloading() || !target.targetTransform) return;
    Scene& home = target.targetTransform->scene();
    if (home.isUnloading()) return;
    // The empty motion replaces the pop-in, so the copy does not appear anew in the middle of its
    // flight.
    const Handle<Object> icon = home.root().instantiate(flyerLayout().moving({}));
    icon->setSize(object().size());
    icon->setWorldPosition(object().worldPosition());
    ObjectFlyer& copy = *icon->get<ObjectFlyer>();
    copy.launch(get<Image>()->sprite(), target);
    // These come after launch(), which sets random velocities that would otherwise replace the
    // ones carried over.
    copy.homingVelocity = homingVelocity;
    copy.fallingVelocity = fallingVelocity;
    copy.lifeTime = lifeTime;
}

void ObjectFlyer::onLateFrame() {
    if (!target.targetTransform) return DestroyCash();
    const Vec2 here = object().worldPosition(), counter = target.targetTransform->screenRect().centre();
    // The goal of the fall moves along with the icon, so it is never reached; homing has a fixed
    // end at the counter.
    const Vec2 falling = smoothDamp(here, here + fall, fallingVelocity, fallSmoothing, Time::delta());
    const Vec2 homing = smoothDamp(here, counter, homingVelocity, homingSmoothing, Time::delta());
    // At lifeTime 0 the icon just falls, at 0.5 it moves midway between both positions, and from 1
    // on it purely homes. The cap below keeps the weight from passing 1.
    const Vec2 next = lerp(falling, homing, lifeTime);
    object().setWorldPosition(next);
    // With both sideways velocities at 300, the tilt is (600 + 300) * 0.01 = 9 degrees.
    object().setRotation((2 * fallingVelocity.x + homingVelocity.x) * tilt);

    // The icon stays near the counter while its pop plays, and the flag keeps later frames from
    // bouncing the counter again.
    if (!hasPopped && distance(next, counter) < arrivalDistance) {
        hasPopped = true;
        SpawnObjects::Pop(target);
        get<Animator>()->setTrigger("Pop");
    }
    lifeTime = std::min(lifeTime + Time::delta(), 1.0f);
}

} // namespace quorrin
