/*
 * Follows a manager's record through its cycle of effect, rest and ready, and checks its time
 * texts and the handling of bad saved values. The record lives in the fixture, so it outlasts the
 * restarts of the game between steps.
 */
#include "platform/storage/fields.hpp"
#include "production/elements/idle_props.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

class ManagerRecord : public GameTest {
protected:
    ManagerRecord() {
        junior.effectTime = 120;
        junior.coolDownTime = 720;
    }
    // Moves the clock on while the game is down, as if the player had been away.
    void pass(double seconds) {
        options.clock = addSeconds(Time::clock(), seconds);
        kill();
        boot();
    }

    ManagerObject junior;
};

TEST_F(ManagerRecord, TheCycleRunsOnThroughSavesAndRestarts) {
    EXPECT_FALSE(junior.isActive());
    EXPECT_FALSE(junior.isCoolingDown());
    junior.activateManager();
    // From here on the cycle rests on what the saved text carried over.
    junior = *fromJson<ManagerObject>(toJson(junior));

    pass(30);
    EXPECT_EQ(junior.GetEffectTimeString(true), "Effect: 1m30s");
    pass(90);
    // At exactly 120 seconds the effect still holds; half a second later the rest has begun.
    EXPECT_TRUE(junior.isActive());
    pass(0.5);
    EXPECT_TRUE(junior.isCoolingDown());
    EXPECT_TRUE(junior.needsCalculation);
    pass(9.5);
    // 130 seconds in, 10 of the 720 seconds of rest are used, leaving 710.
    EXPECT_EQ(junior.GetEffectTimeString(false), "Rest: 11m50s");
    // Reaches 841 seconds, one past 120 + 720, where the activation time is cleared.
    pass(711);
    EXPECT_FALSE(junior.isCoolingDown());
    EXPECT_EQ(Fields::write(junior)["activationTimeTicks"].asInt64(-1), 0);
}

TEST_F(ManagerRecord, TimesAreCutToWholeSeconds) {
    const std::pair<float, const char*> cases[] = {{125.7f, "2m05s"}, {59.9f, "59s"}, {0.4f, "00s"}, {720, "12m00s"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(ManagerObject::SecondsToTimeString(seconds), expected);
}

TEST_F(ManagerRecord, ImpossibleSavedValuesAreCaught) {
    EXPECT_FALSE(fromJson<ManagerObject>(R"({"effectType": 2})"));
    EXPECT_FALSE(fromJson<ManagerObject>(R"({"title": 3})"));
    // An unknown type or title rejects the record, but a sprite index that is too high is only
    // lowered.
    EXPECT_EQ(fromJson<ManagerObject>(R"({"title": 2, "spriteIndex": 40})")->getSprite(), "figures/managers/Sage5");

    auto train = *fromJson<CarIdleProps>(R"({"idleLevel": 2000000000, "managerIndex": 3})");
    EXPECT_EQ(train.idleLevel, 2399);
    // Index 3 points past an empty manager list, which must read as no manager.
    EXPECT_EQ(train.getManager(), nullptr);
}

} // namespace
} // namespace quorrin
