#pragma once

#include <array>

namespace quorrin {

/// What one day of the login cycle gives.
struct LoginReward {
    enum class Kind { Diamonds, Boost, Chest };

    Kind kind;
    /// So many diamonds, the boost's factor, or the chest from 0 (Common) to 3 (Legendary).
    int value;
    const char* boostName = "";
    int boostSeconds = 0;
};

inline constexpr int loginCycleDays = 14;
extern const std::array<LoginReward, loginCycleDays> loginRewards;

/// The index of the reward that the next claim pays.
int nextLoginReward();
/// Pays that reward, hands it to the congratulations, moves the cycle on and saves. It does not ask what day it is.
void claimLoginReward();

} // namespace quorrin
