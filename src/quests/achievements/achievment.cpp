#include "quests/achievements/achievment.hpp"

#include "platform/storage/preferences.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {

Achievment::Achievment(std::string name, std::string description, int points, int steps)
    : Name(std::move(name)), Description(std::move(description)), Points(points), maxProgression(steps),
      currentProgression(std::clamp(Preferences::getInt("Progression" + Name), 0, steps)),
      Unlocked(Preferences::getInt(Name) == 1), titleLine(Name) {
    if (maxProgression > 0) showSteps();
}

bool Achievment::EarnAchievment() {
    if (Unlocked) return false;
    Unlocked = ++currentProgression >= maxProgression;
    showSteps();
    Preferences::setInt("Progression" + Name, currentProgression);
    Preferences::setInt(Name, Unlocked);
    Preferences::save();
    return Unlocked;
}

void Achievment::showSteps() {
    titleLine = fmt::format("{} {}/{}", Name, currentProgression, maxProgression);
}

} // namespace quorrin
