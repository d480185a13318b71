#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Image;
class ObjectFlyer;

/// Turns a reward into a stream of icons that fly to its counter. It is only a show: callers pay the reward.
class SpawnObjects : public Component {
public:
    enum class MoneyTargetType { Cash, Diamonds, Inhabitants, Chests, Supercandy };

    /// A counter, and the stream that is on its way to it.
    struct ObjectTarget {
        MoneyTargetType targetType = MoneyTargetType::Cash;
        Handle<Object> targetTransform;
        Handle<Image> image;
        int cashIconsLeftToSpawn = 0;
        double cashLeftToSpawn = 0;
        /// On the canvas. The object it came from may be gone before the stream ends.
        Vec2 spawnPosition;
    };

    /// `icon` is the counter's picture: the icons look like it and make it bounce.
    void addTarget(MoneyTargetType targetType, Object& icon);
    /// For a panel whose rewards fly to the counters of the scene beneath it.
    void addTargetsOf(const SpawnObjects& other);
    /// A kind of reward that has no counter in this scene shows nothing.
    void SpawnObjectsOfType(double amount, Handle<Object> spawnTransform, MoneyTargetType targetType);
    void SpawnChest(int rarity, Handle<Object> spawnTransform);
    static void Pop(const ObjectTarget& target);

    // For a developer's buttons in a production scene, to judge the look of a stream.
    void TestCash();
    void TestDiamonds();
    void TestInhabitants();
    void DebugChest();

protected:
    void onPhysicsStep() override;
    virtual void SpawnIcon(double amount, Vec2 spawnPosition, ObjectTarget& target);

private:
    ObjectTarget* targetFor(MoneyTargetType targetType);
    ObjectFlyer& makeFlyer(Vec2 position);

    std::vector<ObjectTarget> list;
    double secondsSinceLastIcon = 0;
};

} // namespace quorrin
