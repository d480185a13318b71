#pragma once

#include "platform/scene/handle.hpp"
#include "quests/tasks/quest.hpp"

namespace quorrin {

class CityController;
class GameSceneManager;
class IdleManager;

/// Reads how far the player has come with each kind of task. Whatever the open scene lacks reads as 0.
/// Story and daily quests measure a few kinds differently, and handle those themselves.
class TaskMeter {
public:
    /// Finds the sources of the open scene, once, so that reading needs no look-ups.
    void attach();
    double read(TaskType type, int indicator) const;
    double totalSupplySeconds() const;

    /// Starts the count behind a task afresh, for the kinds that both story and daily quests count.
    static void resetCounter(TaskType type, int indicator);

private:
    double readProduction(TaskType type, int indicator) const;
    double readCity(TaskType type, int indicator) const;
    double readLocation(TaskType type, const std::string& sceneId) const;

    Handle<IdleManager> hub;
    Handle<GameSceneManager> productionScene;
    Handle<CityController> city;
};

} // namespace quorrin
