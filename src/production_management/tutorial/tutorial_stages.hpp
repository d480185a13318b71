#pragma once

/// The stages of the production tutorial, named after what they teach, and the sums that they wait for.
namespace quorrin::tutorial {

enum Stage {
    FirstHouse,
    Worker,
    Train,
    Ship,
    Levels,
    FloorManager,
    TrainManager,
    ShipManager,
    IdleCash,
    VideoBoost,
    StoryGoals,
    SecondHouse,
    Overview,
    Shop,
    PowerUps,
    ZezoOffers,
    WayToCity,
    DailyReward,
    SecondScene,
    FirstPrestige,
    Finished,

    // Messages that the guide may give in any stage.
    DailyQuestsMessage = 90,
    CandyMessage,
    InhabitantsMessage,
};

/// From the lesson on the boost on, the income figure at the top left opens the overview, long before the overview's
/// own button opens.
inline constexpr bool incomeFigureOpensOverview(int stage) {
    return stage >= VideoBoost;
}

inline constexpr double managerPrice = 100;
inline constexpr double secondSceneCash = 7.68e19;
inline constexpr double prestigeCash = 2.33e22;

} // namespace quorrin::tutorial
