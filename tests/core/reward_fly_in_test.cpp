/*
 * Checks how a reward is split over flying icons, and that they still arrive when the object they
 * started from is gone. The spawner under test notes the share of each icon before it hands it to
 * the real one, so the shares can be compared after the flight.
 */
#include "core/rewards/object_flyer.hpp"
#include "support/game_test.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Reward = SpawnObjects::MoneyTargetType;

class RecordingSpawner : public SpawnObjects {
public:
    std::vector<double> sent;

protected:
    void SpawnIcon(double amount, Vec2 position, ObjectTarget& target) override {
        sent.push_back(amount);
        SpawnObjects::SpawnIcon(amount, position, target);
    }
};

using RewardFlyIn = GameTest;

TEST_F(RewardFlyIn, SplitsTheAmountOutlivesItsSourceAndLeavesNothingBehind) {
    show(group("Canvas", {image("Counter", "icons/coin").at(500, 80)}).with<RecordingSpawner>());
    const auto spawner = find<RecordingSpawner>("Canvas");
    spawner->addTarget(Reward::Cash, object("Counter"));
    const auto send = [&](double amount) {
        spawner->sent.clear();
        const Handle<Object> source = spawner->object().instantiate(group("Source").at(300, 1500));
        spawner->SpawnObjectsOfType(amount, source, Reward::Cash);
        // The source goes right after the spawn, while its icons are still due to fly.
        source->destroy();
        wait(15);
        EXPECT_FALSE(spawner->object().getInChildren<ObjectFlyer>());
        return spawner->sent;
    };
    EXPECT_EQ(send(100), std::vector<double>(10, 10));
    // An uneven split still adds up: 3 goes out as 2 and 1.
    EXPECT_THAT(send(3), ElementsAre(2, 1));
    EXPECT_EQ(send(25'000).size(), 159u);
    EXPECT_EQ(send(1e6).size(), 500u);
}

} // namespace
} // namespace quorrin
