#pragma once

#include "platform/scene/component.hpp"
#include "quests/achievements/achievment.hpp"

namespace quorrin {

/// Watches for achievements while the player is in a production scene or a city. The list outlasts scenes.
class AchievmentManager : public Component {
public:
    static const std::vector<Achievment>& achievments();
    static int totalPoints();

    /// Counts a step; the step that unlocks the achievement lets the player claim it.
    static void EarnAchievment(std::string_view title);
    /// Adds the points of an achievement that can be claimed.
    static void OnEarnIt(std::string_view title);

protected:
    void onFrame() override;
};

} // namespace quorrin
