#pragma once

#include <string>

namespace quorrin {

/// One achievement. Its steps and whether it is unlocked are kept in the preferences, under its name.
struct Achievment {
    /// With no steps, the first one unlocks it.
    Achievment(std::string name, std::string description, int points, int steps);

    /// Counts a step, unless it is unlocked already. True if this step unlocks it.
    bool EarnAchievment();

    std::string Name;
    std::string Description;
    int Points;
    int maxProgression;
    int currentProgression;
    bool Unlocked;
    /// The name, and the count of steps where there is one.
    std::string titleLine;

    /// Points can be claimed only in the run that unlocked the achievement.
    enum class Claim { None, Open, Done };
    Claim claim = Claim::None;

private:
    void LoadAchievment();
    /// Counts a step; true once there are enough.
    bool CheckProgress();
    void SaveAchievment(bool unlocked);
    void showSteps();
};

} // namespace quorrin
