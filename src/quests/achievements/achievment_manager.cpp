/*
 * Keeps the run's one list of achievements, watches for their conditions and books claimed points.
 * Progress goes through EarnAchievment(), which opens the claim at the unlocking step. OnEarnIt()
 * then closes the claim and adds the points to the stored total.
 */
#include "quests/achievements/achievment_manager.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/input.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"

namespace quorrin {
namespace {

constexpr auto testTitle = "TestTitle";
constexpr auto cashTitle = "Earn 1k Cash";
constexpr double cashGoal = 1000;
constexpr auto pointsKey = "Points";

struct AchievementList {
    std::vector<Achievment> entries{{testTitle, "This description", 10, 3},
                                    {cashTitle, "Earn 1k cash to unlock this achievment", 10, 0}};
};

} // namespace

const std::vector<Achievment>& AchievmentManager::achievments() {
    return runState<AchievementList>().entries;
}

int AchievmentManager::totalPoints() {
    return Preferences::getInt(pointsKey);
}

void AchievmentManager::EarnAchievment(std::string_view title) {
    for (Achievment& entry : runState<AchievementList>().entries)
        if (entry.Name == title && entry.EarnAchievment()) entry.claim = Achievment::Claim::Open;
}

void AchievmentManager::OnEarnIt(std::string_view title) {
    for (Achievment& entry : runState<AchievementList>().entries) {
        if (entry.Name != title || entry.claim != Achievment::Claim::Open) continue;
        entry.claim = Achievment::Claim::Done;
        // Added as double, so that a large total cannot overflow an int in the sum.
        Preferences::setInt(pointsKey, truncateToInt(static_cast<double>(totalPoints()) + entry.Points));
    }
}

void AchievmentManager::onFrame() {
    // Asked in every frame. Exactly 1000 is not enough, and once the achievement is unlocked
    // further calls change nothing.
    if (scripts<GameManager>()->getCashMoney() > cashGoal) EarnAchievment(cashTitle);
    if (Input::keyDown("a")) EarnAchievment(testTitle);
}

} // namespace quorrin
