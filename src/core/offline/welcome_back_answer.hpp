#pragma once

#include <optional>

/// The player's choice on its way from the welcome-back dialog to whoever opened it and pays.
namespace quorrin::WelcomeBackAnswer {

inline constexpr auto dialogScene = "WelcomeBackScene";
inline constexpr int diamondFactor = 5;

/// 1 for the plain amount, 2 for the video, 5 for diamonds.
void give(int choice);
/// Uses the answer up and gives what it multiplies by; empty if there is none.
std::optional<double> take(double videoFactor);
void forget();

} // namespace quorrin::WelcomeBackAnswer
