/*
 * Counts the steps of an achievement and stores them as they come. The name is part of the storage
 * keys, so a renamed achievement starts from nothing.
 */
#include "quests/achievements/achievment.hpp"

#include "platform/storage/preferences.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {

// titleLine copies the member, since the parameter has been moved from by then.
Achievment::Achievment(std::string name, std::string description, int points, int steps)
    : Name(std::move(name)), Description(std::move(description)), Points(points), maxProgression(steps),
      titleLine(Name) {
    LoadAchievment();
}

void Achievment::LoadAchievment() {
    Unlocked = Preferences::getInt(Name) == 1;
    // Keeps the count in range when fewer steps are asked for than were stored: 5 with a maximum
    // of 3 becomes 3.
    currentProgression = std::clamp(Preferences::getInt("Progression" + Name), 0, maxProgression);
    if (maxProgression > 0) showSteps();
}

bool Achievment::EarnAchievment() {
    if (Unlocked) return false;
    // Saved after each step, not just the last. With 3 steps, the first two calls store the
    // progress and return false.
    SaveAchievment(CheckProgress());
    return Unlocked;
}

bool Achievment::CheckProgress() {
    ++currentProgression;
    showSteps();
    return currentProgression >= maxProgression;
}

void Achievment::SaveAchievment(bool unlocked) {
    Unlocked = unlocked;
    Preferences::setInt("Progression" + Name, currentProgression);
    Preferences::setInt(Name, Unlocked);
    Preferences::save();
}

void Achievment::showSteps() {
    titleLine = fmt::format("{} {}/{}", Name, currentProgression, maxProgression);
}

} // namespace quorrin
