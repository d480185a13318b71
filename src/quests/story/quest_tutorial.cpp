/*
 * Shows and hides numbered arrows for the first story quests and keeps the current stage in
 * Preferences, so that while stage 2 is stored each frame can hide the harbour or train arrow once
 * its part of the hub has a level.
 */
#include "quests/story/quest_tutorial.hpp"

#include "core/scripts.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"

namespace quorrin {
namespace {

constexpr auto stageKey = "QuestTutorial";
constexpr int goalArrow = 1, harbourArrow = 2, trainArrow = 3;
constexpr int levellingStage = 2;

// Guards the lookup by name: a stage such as 0 is still stored, but no arrow is searched for.
bool isArrow(int number) {
    return number >= goalArrow && number <= trainArrow;
}

} // namespace

Handle<Object> QuestTutorial::arrow(int number) const {
    return find("QuestTutArrow" + std::to_string(number));
}

void QuestTutorial::activateTutArrows(int stage) {
    Preferences::setInt(stageKey, stage);
    if (isArrow(stage)) arrow(stage)->show();
    if (stage == levellingStage) arrow(trainArrow)->show();
}

void QuestTutorial::deactivateTutArrows(int stage) {
    if (isArrow(stage)) arrow(stage)->hide();
}

void QuestTutorial::onFrame() {
    if (Preferences::getInt(stageKey) != levellingStage) return;
    const IdleManager& hub = *scripts<IdleManager>();
    if (hub.carIdleProps.idleLevel > 0) deactivateTutArrows(trainArrow);
    if (hub.harbourIdleProps.idleLevel > 0) deactivateTutArrows(harbourArrow);
}

} // namespace quorrin
