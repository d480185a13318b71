/*
 * Keeps a list of counters, each with an amount and a number of icons still to send, and works the
 * streams off in physics steps. Requests only add to a counter's stream; the step then launches
 * ObjectFlyer icons, which call back to Pop when they arrive. Chests skip the stream and fly at
 * once as a single icon.
 */
#include "core/rewards/spawn_objects.hpp"

#include "core/rewards/object_flyer.hpp"
#include "platform/animation/motions.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

constexpr double mostIcons = 500;

} // namespace

void SpawnObjects::addTarget(MoneyTargetType targetType, Object& icon) {
    ObjectTarget& target = list.emplace_back();
    target.targetType = targetType;
    target.targetTransform = &icon;
    target.image = icon.getInChildren<Image>();
}

void SpawnObjects::addTargetsOf(const SpawnObjects& other) {
    for (const ObjectTarget& target : other.list)
        if (target.targetTransform) addTarget(target.targetType, *target.targetTransform);
}

// The first counter of a type gets all its rewards, so a second one of the same type stays idle.
// The pointer leads into the vector and must not be kept across addTarget.
SpawnObjects::ObjectTarget* SpawnObjects::targetFor(MoneyTargetType targetType) {
    const auto found = std::ranges::find(list, targetType, &ObjectTarget::targetType);
    return found == list.end() ? nullptr : &*found;
}

void SpawnObjects::SpawnObjectsOfType(double amount, Handle<Object> spawnTransform, MoneyTargetType targetType) {
    ObjectTarget* target = targetFor(targetType);
    if (!target || !spawnTransform) return;
    // A new reward joins what is left of the last one, and the icon count is worked out afresh
    // from the sum.
    target->cashLeftToSpawn += amount;
    // 2,500 makes 50 icons of 50, and 25,000 makes 159 of about 157. From 250,000 on, the count
    // stays at 500 and each icon stands for more. The test for a positive amount keeps a negative
    // one away from the square root.
    const double icons = target->cashLeftToSpawn > 0 ? std::ceil(std::sqrt(target->cashLeftToSpawn)) : 0;
    target->cashIconsLeftToSpawn = static_cast<int>(std::min(icons, mostIcons));
    target->spawnPosition = spawnTransform->screenRect().centre();
}

void SpawnObjects::SpawnChest(int rarity, Handle<Object> spawnTransform) {
    const ObjectTarget* target = targetFor(MoneyTargetType::Chests);
    if (target && spawnTransform) makeFlyer(spawnTransform->screenRect().centre()).InitInstance(rarity, *target);
}

void SpawnObjects::onPhysicsStep() {
    for (ObjectTarget& target : list) {
        if (target.cashIconsLeftToSpawn <= 0 || target.cashLeftToSpawn <= 0) continue;
        // The share is worked out again for each icon, so rounding evens out: 5 goes as 2, 2 and
        // 1. The time is zero only before the first icon; after that the addition below makes it
        // positive again, and each active stream sends one icon a step.
        if (secondsSinceLastIcon > 0)
            SpawnIcon(std::nearbyint(target.cashLeftToSpawn / target.cashIconsLeftToSpawn), target.spawnPosition,
                      target);
        secondsSinceLastIcon += Time::physicsStep;
    }
}

void SpawnObjects::SpawnIcon(double amount, Vec2 spawnPosition, ObjectTarget& target) {
    makeFlyer(spawnPosition).InitInstance(amount, target);
    target.cashLeftToSpawn -= amount;
    --target.cashIconsLeftToSpawn;
    secondsSinceLastIcon = 0;
}

ObjectFlyer& SpawnObjects::makeFlyer(Vec2 position) {
    // An icon flies over an open panel, which would otherwise hide the reward that it has just given.
    Scene& topmost = *Scenes::topmost();
    // A topmost scene that is already unloading would take the icon with it, so this object is the
    // parent then, as it is when its own scene is on top.
    Object& parent = &topmost == &object().scene() || topmost.isUnloading() ? object() : topmost.root();
    const Handle<Object> icon = parent.instantiate(flyerLayout());
    icon->setWorldPosition(position);
    return *icon->get<ObjectFlyer>();
}

void SpawnObjects::Pop(const ObjectTarget& target) {
    if (target.targetTransform) target.targetTransform->play(motion::bounce());
}

void SpawnObjects::TestCash() {
    SpawnObjectsOfType(25'000, tryFind("CoinStartPoint"), MoneyTargetType::Cash);
}

void SpawnObjects::TestDiamonds() {
    SpawnObjectsOfType(2'500, tryFind("CoinStartPoint"), MoneyTargetType::Diamonds);
}

void SpawnObjects::TestInhabitants() {
    SpawnObjectsOfType(5, tryFind("CoinStartPoint"), MoneyTargetType::Inhabitants);
}

void SpawnObjects::DebugChest() {
    constexpr int rarityCount = 4;
    SpawnChest(Random::range(0, rarityCount), tryFind("IdleCashTextField"));
}

} // namespace quorrin
